#include <benchmark/benchmark.h>

#include <allegro5/allegro.h>

#include "Figures.h"
#include "HandInput.h"
#include "Headless.h"
#include "PaintScreen.h"
#include "Timing.h"

namespace {

// One motion event over the paint screen's 27 listeners. The points take turns between a
// swatch, car 1's body, the finish button and bare road, so every event leaves one hit area
// and enters another.
void BM_MotionDispatch(benchmark::State& state) {
    PaintScreen paint;
    const int points[4][2] = {{25, 25}, {240, 236}, {540, 45}, {600, 650}};
    std::size_t next = 0;
    const double total = nanosecondsOf([&] {
        for (auto _ : state) {
            const int* point = points[next++ % 4];
            hand::dispatch(ALLEGRO_EVENT_MOUSE_AXES, point[0], point[1]);
        }
    });
    const double perEvent = total / static_cast<double>(next) / 1e3;
    state.counters["us_per_event"] = perEvent;
    figures::record("motion dispatch", perEvent, "us/event", 5, figures::Aim::Below);
}

} // namespace

BENCHMARK(BM_MotionDispatch);

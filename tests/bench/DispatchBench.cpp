#include <benchmark/benchmark.h>

#include <allegro5/allegro.h>

#include "Figures.h"
#include "HandInput.h"
#include "Headless.h"
#include "PaintScreen.h"
#include "ScreenLayout.h"
#include "Timing.h"

namespace {

// One motion event over the paint screen's 27 listeners. The points take turns between a
// swatch, car 1's body, the finish button and bare road, so every event leaves one hit area
// and enters another.
void BM_MotionDispatch(benchmark::State& state) {
    PaintScreen paint;
    const ScreenPoint body = hand::partPoint("Lataria");
    const ScreenPoint points[4] = {hand::swatchCentre("White"),
                                   {paintCarPlaces[0].x + body.x, paintCarPlaces[0].y + body.y},
                                   hand::buttonCentre(finishButtonPlace),
                                   {600, 650}};
    std::size_t next = 0;
    const double total = nanosecondsOf([&] {
        for (auto _ : state) {
            const ScreenPoint& point = points[next++ % 4];
            hand::dispatch(ALLEGRO_EVENT_MOUSE_AXES, static_cast<int>(point.x),
                           static_cast<int>(point.y));
        }
    });
    const double perEvent = total / static_cast<double>(next) / 1e3;
    state.counters["us_per_event"] = perEvent;
    figures::record("motion dispatch", perEvent, "us/event", 5, figures::Aim::Below);
}

} // namespace

BENCHMARK(BM_MotionDispatch);

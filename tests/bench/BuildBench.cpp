#include <benchmark/benchmark.h>

#include <vector>

#include <allegro5/allegro.h>

#include "Figures.h"
#include "Headless.h"
#include "Jogadas.h"
#include "PaintScreen.h"
#include "TelaJogo.h"
#include "Timing.h"

namespace {

// Building and deleting the paint screen, over correct lists made and freed around it, against
// loading and destroying the same image files by hand, in turns within each iteration.
void BM_PaintScreenBuild(benchmark::State& state) {
    headless::Silence silence; // the screen prints the correct lists as it opens
    const std::vector<Picture> pictures = paintScreenPictures();
    std::vector<ALLEGRO_BITMAP*> bitmaps(pictures.size());
    const auto engine = [] {
        Jogadas* correct[3] = {new Jogadas, new Jogadas, new Jogadas};
        delete new TelaJogo(correct[0], correct[1], correct[2]);
        for (Jogadas* list : correct)
            delete list;
    };
    const auto hand = [&] {
        for (std::size_t k = 0; k < pictures.size(); ++k)
            bitmaps[k] = al_load_bitmap(pictures[k].path.c_str());
        for (ALLEGRO_BITMAP* bitmap : bitmaps)
            al_destroy_bitmap(bitmap);
    };
    std::vector<double> ratios;
    double engineTotal = 0, rawTotal = 0;
    for (auto _ : state) {
        double engineTime, rawTime;
        if (ratios.size() % 2 == 0) {
            engineTime = nanosecondsOf(engine);
            rawTime = nanosecondsOf(hand);
        } else {
            rawTime = nanosecondsOf(hand);
            engineTime = nanosecondsOf(engine);
        }
        ratios.push_back(engineTime / rawTime);
        engineTotal += engineTime;
        rawTotal += rawTime;
    }
    const double n = static_cast<double>(ratios.size());
    const double ratio = figures::median(ratios);
    state.counters["engine_us"] = engineTotal / n / 1e3;
    state.counters["raw_us"] = rawTotal / n / 1e3;
    state.counters["ratio"] = ratio;
    figures::record("paint screen build", ratio, "engine/raw", 1.2);
}

} // namespace

BENCHMARK(BM_PaintScreenBuild)->Unit(benchmark::kMillisecond);

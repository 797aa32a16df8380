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
    compareSideBySide(state, engine, hand, "paint screen build", 1.2);
}

} // namespace

BENCHMARK(BM_PaintScreenBuild)->Unit(benchmark::kMillisecond);

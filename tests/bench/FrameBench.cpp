#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include <allegro5/allegro.h>

#include "Canvas.h"
#include "Figures.h"
#include "GameManager.h"
#include "PaintScreen.h"
#include "ScreenLayout.h"
#include "Timing.h"

namespace {

// A window-sized memory bitmap, the drawing target while it lives.
class Frame : public Canvas {
public:
    Frame() : Canvas(windowWidth, windowHeight, al_map_rgb(0, 0, 0)) {}
};

// The paint screen's pictures loaded straight from their files, drawn as the sprites draw them.
class RawPictures {
public:
    RawPictures() : pictures(paintScreenPictures()) {
        for (const Picture& picture : pictures)
            bitmaps.push_back(al_load_bitmap(picture.path.c_str()));
    }
    RawPictures(const RawPictures&) = delete;
    RawPictures& operator=(const RawPictures&) = delete;
    ~RawPictures() {
        for (ALLEGRO_BITMAP* bitmap : bitmaps)
            al_destroy_bitmap(bitmap);
    }

    void draw() const {
        for (std::size_t k = 0; k < bitmaps.size(); ++k)
            al_draw_scaled_rotated_bitmap(bitmaps[k], 0, 0, pictures[k].x, pictures[k].y, 1, 1, 0,
                                          0);
    }

private:
    std::vector<Picture> pictures;        // where each one goes
    std::vector<ALLEGRO_BITMAP*> bitmaps; // the loaded pictures, in drawing order
};

bool samePixels(ALLEGRO_BITMAP* a, ALLEGRO_BITMAP* b) {
    const ALLEGRO_LOCKED_REGION* left =
        al_lock_bitmap(a, ALLEGRO_PIXEL_FORMAT_ABGR_8888, ALLEGRO_LOCK_READONLY);
    const ALLEGRO_LOCKED_REGION* right =
        al_lock_bitmap(b, ALLEGRO_PIXEL_FORMAT_ABGR_8888, ALLEGRO_LOCK_READONLY);
    bool same = left && right;
    for (int y = 0; same && y < al_get_bitmap_height(a); ++y)
        same = std::memcmp(static_cast<const char*>(left->data) + y * left->pitch,
                           static_cast<const char*>(right->data) + y * right->pitch,
                           4 * static_cast<std::size_t>(al_get_bitmap_width(a))) == 0;
    al_unlock_bitmap(a);
    al_unlock_bitmap(b);
    return same;
}

// One frame of the paint screen through the engine against the same pictures drawn by hand,
// taken in turns within each iteration so that both meet the same machine.
void BM_PaintFrame(benchmark::State& state) {
    PaintScreen paint;
    RawPictures raw;
    Frame engineFrame, rawFrame;
    engineFrame.target();
    GameManager::updateAll();
    rawFrame.target();
    raw.draw();
    if (!samePixels(engineFrame.get(), rawFrame.get())) {
        state.SkipWithError("the hand-written loop draws another frame than the engine");
        return;
    }
    Frame frame;
    const auto engine = [] { GameManager::updateAll(); };
    const auto hand = [&raw] { raw.draw(); };
    compareSideBySide(state, engine, hand, "paint frame", 1.10);
}

} // namespace

BENCHMARK(BM_PaintFrame)->Unit(benchmark::kMillisecond);

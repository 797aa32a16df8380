/*
 * Tests Sprite and Label by drawing onto a Canvas and measuring the pixels of one colour: how many
 * there are and the box around them. The test images are written to disk as flat-coloured PNGs by
 * TempImage, or with one odd corner pixel by CornerImage, and loaded back by path. The tests cover
 * placement, scale, pivot and rotation, frame cycling and timers, flips, missing files and fonts,
 * and a label's text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include "Canvas.h"
#include "Label.h"
#include "Object.h"
#include "Recorders.h"
#include "Scene.h"
#include "Sprite.h"

namespace {

const char* const testFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Compares the 0–255 channel values exactly, so blended edge pixels never count as the colour.
bool isColour(ALLEGRO_COLOR colour, int red, int green, int blue) {
    unsigned char r, g, b;
    al_unmap_rgb(colour, &r, &g, &b);
    return r == red && g == green && b == blue;
}

// The box of the canvas pixels that are the given colour, and how many they are.
struct Coverage {
    int count{0};
    // Left and top start far beyond any canvas, and right and bottom start at -1, so the first
    // matching pixel sets all four. When nothing matches, count stays 0.
    int left{1 << 30}, top{1 << 30}, right{-1}, bottom{-1};
};

Coverage coverage(const Canvas& canvas, int red, int green, int blue) {
    Coverage found;
    // Scans every pixel row by row; the cost is width × height reads.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (isColour(canvas.at(x, y), red, green, blue)) {
                ++found.count;
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x);
                found.bottom = std::max(found.bottom, y);
            }
    return found;
}

TEST(SpriteTest, HalfScaleCoversAQuarterFromThePosition) {
    TempImage image(40, 20, al_map_rgb(255, 0, 0));
    Scene scene;
    Object object(&scene);
    object.setSprite(image.path());
    object.setPosition(10, 30);
    object.setScale(0.5, 0.5);
    Canvas canvas(100, 100, al_map_rgb(0, 0, 0));
    object.update();
    const Coverage red = coverage(canvas, 255, 0, 0);
    // A 40 × 20 image at half scale covers 20 × 10 = 200 pixels, from (10, 30) to (29, 39)
    // inclusive.
    EXPECT_EQ(red.count, 20 * 10);
    EXPECT_EQ(red.left, 10);
    EXPECT_EQ(red.top, 30);
    EXPECT_EQ(red.right, 29);
    EXPECT_EQ(red.bottom, 39);
}

TEST(SpriteTest, PivotShiftsNothingUntilItTurnsAboutIt) {
    TempImage image(40, 20, al_map_rgb(0, 255, 0));
    Sprite sprite(image.path());
    {
        Canvas canvas(100, 100, al_map_rgb(0, 0, 0));
        // Without rotation the pivot moves nothing: the image's top-left still sits at the
        // position.
        sprite.draw(Point(30, 40), Point(10, 20), Point(1, 1), 0);
        const Coverage green = coverage(canvas, 0, 255, 0);
        EXPECT_EQ(green.count, 40 * 20);
        EXPECT_EQ(green.left, 30);
        EXPECT_EQ(green.top, 40);
    }
    // A quarter turn about the pivot, which lies at (40, 60) on the canvas.
    Canvas canvas(100, 100, al_map_rgb(0, 0, 0));
    // Each image point at (dx, dy) from the pivot goes to (−dy, dx). dx runs from −10 to 30 and dy
    // from −20 to 0, so the image lands on x 40–60 and y 50–90: 20 wide and 40 high.
    sprite.draw(Point(30, 40), Point(10, 20), Point(1, 1), static_cast<float>(M_PI / 2));
    const Coverage green = coverage(canvas, 0, 255, 0);
    EXPECT_EQ(green.count, 40 * 20);
    EXPECT_EQ(green.left, 40);
    EXPECT_EQ(green.top, 60 - 10);
    EXPECT_EQ(green.right - green.left + 1, 20);
    EXPECT_EQ(green.bottom - green.top + 1, 40);
}

TEST(SpriteTest, FramesCycleAndTheTimerAdvancesOnePerFrameShare) {
    TempImage a(2, 2, al_map_rgb(1, 0, 0)), b(3, 3, al_map_rgb(2, 0, 0)),
        c(4, 4, al_map_rgb(3, 0, 0));
    // The missing path is skipped at load, so the frames are 2, 3 and 4 pixels wide, and next()
    // wraps from the last one back to the first.
    std::string paths[] = {a.path(), "missing.png", b.path(), c.path()};
    Sprite cycling(paths, 4);
    auto width = [&] { return al_get_bitmap_width(cycling.getAllegroBitmap()); };
    EXPECT_EQ(width(), 2); // the missing frame was skipped
    cycling.next();
    EXPECT_EQ(width(), 3);
    cycling.next();
    EXPECT_EQ(width(), 4);
    cycling.next();
    EXPECT_EQ(width(), 2);

    std::string three[] = {a.path(), b.path(), c.path()};
    // Three frames over 3 s give each a 1 s share. Steps of 0.4 s cross the first share on the
    // third step and the second share on the sixth.
    Sprite animated(three, 3, 3.0f);
    const int expected[] = {2, 2, 3, 3, 3, 4};
    for (int frameWidth : expected) {
        animated.updateTimer(0.4f);
        EXPECT_EQ(al_get_bitmap_width(animated.getAllegroBitmap()), frameWidth);
    }

    // Made without an animation time, this sprite stays on its first frame, even after
    // setAnimationTime and ten seconds of updates.
    Sprite still(three, 3);
    still.setAnimationTime(3.0f);
    for (int i = 0; i < 10; ++i)
        still.updateTimer(1.0f);
    EXPECT_EQ(al_get_bitmap_width(still.getAllegroBitmap()), 2);

    // With a single frame, next() has nothing to move to.
    Sprite single(a.path());
    single.next();
    EXPECT_EQ(al_get_bitmap_width(single.getAllegroBitmap()), 2);
}

TEST(SpriteTest, AnAnimationTimeOfZeroOrLessNeverChangesTheFrame) {
    TempImage a(2, 2, al_map_rgb(1, 0, 0)), b(3, 3, al_map_rgb(2, 0, 0));
    std::string paths[] = {a.path(), b.path()};
    for (float time : {0.0f, -3.0f}) {
        Sprite animated(paths, 2, time);
        for (int i = 0; i < 5; ++i)
            animated.updateTimer(1.0f);
        EXPECT_EQ(al_get_bitmap_width(animated.getAllegroBitmap()), 2) << "time " << time;
    }
}

// A 3 by 2 image, blue but for its red top-left pixel; removed with the object.
class CornerImage {
public:
    CornerImage() {
        al_init_image_addon();
        ALLEGRO_BITMAP* bitmap = al_create_bitmap(3, 2);
        ALLEGRO_BITMAP* previous = al_get_target_bitmap();
        al_set_target_bitmap(bitmap);
        al_clear_to_color(al_map_rgb(0, 0, 255));
        al_put_pixel(0, 0, al_map_rgb(255, 0, 0));
        al_set_target_bitmap(previous);
        // path() is usable in the constructor body because file is set by its member initializer
        // first.
        al_save_bitmap(path(), bitmap);
        al_destroy_bitmap(bitmap);
    }
    CornerImage(const CornerImage&) = delete;
    CornerImage& operator=(const CornerImage&) = delete;
    ~CornerImage() { std::remove(path()); }

    const char* path() const { return file.c_str(); }

private:
    // Where the image was written, apart from the other test processes running at once.
    std::string file{testing::TempDir() + "corner-" + std::to_string(getpid()) + ".png"};
};

TEST(SpriteTest, EachFlipMirrorsAlongItsOwnAxis) {
    const CornerImage image;
    const struct {
        bool onX, onY;
        int redX, redY; // where the red corner lands with the sprite at (10, 20)
    } cases[] = {
        {false, false, 10, 20}, {true, false, 12, 20}, {false, true, 10, 21}, {true, true, 12, 21}};
    for (const auto& c : cases) {
        Sprite sprite(image.path());
        sprite.setFlipOnX(c.onX);
        sprite.setFlipOnY(c.onY);
        Canvas canvas(40, 40, al_map_rgb(0, 0, 0));
        sprite.draw(Point(10, 20), Point(0, 0), Point(1, 1), 0);
        const Coverage red = coverage(canvas, 255, 0, 0);
        const Coverage blue = coverage(canvas, 0, 0, 255);
        EXPECT_EQ(red.count, 1) << c.onX << c.onY;
        EXPECT_EQ(red.left, c.redX) << c.onX << c.onY;
        EXPECT_EQ(red.top, c.redY) << c.onX << c.onY;
        // The other 5 of the 6 pixels stay blue, and their box still starts at the position, so
        // flipping mirrors the image in place rather than moving it.
        EXPECT_EQ(blue.count, 5) << c.onX << c.onY;
        EXPECT_EQ(blue.left, 10);
        EXPECT_EQ(blue.top, 20);
    }
}

TEST(SpriteTest, SpriteWithoutFramesDrawsNothing) {
    // No frame loads, so next() and draw() have nothing to act on, and all 10 × 10 = 100 blue
    // pixels remain.
    Sprite empty("no/such/file.png");
    EXPECT_EQ(empty.getAllegroBitmap(), nullptr);
    empty.next();
    Canvas canvas(10, 10, al_map_rgb(0, 0, 255));
    empty.draw(Point(0, 0), Point(0, 0), Point(1, 1), 0);
    EXPECT_EQ(coverage(canvas, 0, 0, 255).count, 100);
}

// However a sprite came to have no frame, the first one it is given becomes its current frame,
// stays current through next() while it is alone and is drawn.
TEST(SpriteTest, ASpriteWithoutFramesTakesTheFirstItIsGiven) {
    TempImage late(4, 3, al_map_rgb(255, 0, 0));
    std::string missing[] = {"no/such/a.png", "no/such/b.png"};
    const struct {
        const char* way;
        std::function<Sprite*()> make;
    } ways[] = {{"one missing file", [] { return new Sprite("no/such/file.png"); }},
                {"every file missing", [&] { return new Sprite(missing, 2); }},
                {"animated, every file missing", [&] { return new Sprite(missing, 2, 1.0f); }}};
    for (const auto& w : ways) {
        // Each way, the added bitmap becomes current, stays current through next() and the timer
        // while it is the only frame, and draws 4 × 3 = 12 red pixels.
        const std::unique_ptr<Sprite> sprite(w.make());
        ASSERT_TRUE(sprite->addBitmap(late.path())) << w.way;
        ASSERT_NE(sprite->getAllegroBitmap(), nullptr) << w.way;
        EXPECT_EQ(al_get_bitmap_width(sprite->getAllegroBitmap()), 4) << w.way;
        sprite->next();
        sprite->updateTimer(1.0f);
        EXPECT_EQ(al_get_bitmap_width(sprite->getAllegroBitmap()), 4) << w.way;
        Canvas canvas(10, 10, al_map_rgb(0, 0, 0));
        sprite->draw(Point(2, 1), Point(0, 0), Point(1, 1), 0);
        EXPECT_EQ(coverage(canvas, 255, 0, 0).count, 4 * 3) << w.way;
    }
}

// The black pixels a label draws when it stands at (20, 30) with the given scale and rotation.
Coverage drawnText(const std::string& text, Point scale, float rotation) {
    Scene scene;
    Object holder(&scene);
    auto* label = new Label(testFont);
    label->setText(text);
    holder.setDrawable(label);
    holder.setPosition(20, 30);
    holder.setScale(scale.x, scale.y);
    holder.setRotation(rotation);
    // The canvas is white so that only the text's black pixels are counted.
    Canvas canvas(400, 120, al_map_rgb(255, 255, 255));
    holder.update();
    return coverage(canvas, 0, 0, 0);
}

TEST(LabelTest, DrawsBlackTextFromItsPositionIgnoringScaleAndRotation) {
    // The plain text must start within 10 pixels right of the position and lie between y 30 and y
    // 80.
    const Coverage plain = drawnText("Parabens!", Point(1, 1), 0);
    EXPECT_GT(plain.count, 100);
    EXPECT_GE(plain.left, 20);
    EXPECT_LT(plain.left, 30);
    EXPECT_GE(plain.top, 30);
    EXPECT_LT(plain.bottom, 30 + 50);
    // A stretched and turned holder yields the same pixels and box, which shows that both scale
    // and rotation are ignored.
    const Coverage turned = drawnText("Parabens!", Point(3, 0.5), 1.2f);
    EXPECT_EQ(turned.count, plain.count);
    EXPECT_EQ(turned.left, plain.left);
    EXPECT_EQ(turned.top, plain.top);
    EXPECT_EQ(turned.right, plain.right);
    EXPECT_EQ(turned.bottom, plain.bottom);
}

TEST(LabelTest, EmptyTextDrawsNothing) {
    EXPECT_EQ(drawnText("", Point(1, 1), 0).count, 0);
}

TEST(LabelTest, MissingFontIsReportedAndDrawsNothing) {
    // Captured before construction, because the font load is reported while the label is built.
    testing::internal::CaptureStderr();
    Label label("fonts/none.ttf");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "painting-game: could not load font fonts/none.ttf\n");
    label.setText("text");
    Canvas canvas(50, 50, al_map_rgb(255, 255, 255));
    label.draw(Point(0, 0), Point(0, 0), Point(1, 1), 0);
    // All 50 × 50 = 2500 pixels are still white.
    EXPECT_EQ(coverage(canvas, 255, 255, 255).count, 2500);
}

} // namespace

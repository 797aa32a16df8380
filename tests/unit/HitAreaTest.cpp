/*
 * Checks how ColliderList and PolygonCollider decide whether a screen point hits an owner's area,
 * and how Button and Paleta behave when their image cannot be loaded. Each polygon is built in
 * local coordinates and placed by its owner's Transformable, so every probe is an absolute screen
 * point offset by (px, py). The geometry tests compare isInsideAll with each probe's flag. The
 * widget tests click every probe through hand::click and count the presses that land. Tests that
 * change ColorManager put its colour back, because it holds one colour for the whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Button.h"
#include "CaptureStream.h"
#include "ColliderList.h"
#include "ColorManager.h"
#include "HandInput.h"
#include "Paleta.h"
#include "PolygonCollider.h"
#include "Recorders.h"
#include "Scene.h"
#include "Transformable.h"

namespace {

// Origin and size of the test rectangle: with a 40 by 20 rectangle at (100, 50), the inside probes
// run from (101, 51) to (139, 69).
constexpr float px = 100, py = 50, w = 40, h = 20;

struct Probe {
    float x, y;  // screen point
    bool inside; // whether the clockwise rectangle at (px, py) contains it
};

// Exactly three probes are inside, and insideProbes relies on that count; corner and border points
// are outside because containment is strict.
const std::vector<Probe> rectangleProbes = {
    {px + 1, py + 1, true},
    {px + w - 1, py + h - 1, true},
    {px + w / 2, py + h / 2, true},
    {px, py, false},              // corner
    {px + w / 2, py, false},      // top border
    {px + w, py + h / 2, false},  // right border
    {px + w / 2, py + h, false},  // bottom border
    {px, py + h / 2, false},      // left border
    {px - 1, py + 1, false},      // left of it
    {px + w / 2, py - 30, false}, // above it
    {0, 0, false},
};

// An owner at (px, py) whose hit area is one polygon.
struct Owner {
    // The default position lets every test build its probes from one origin; moving at later moves
    // the hit area with it, as the shared-polygon test checks.
    explicit Owner(float x = px, float y = py) { at.setPosition(x, y); }

    Transformable at;
    // Declared after at, since members are built in declaration order and the list takes at's
    // address.
    ColliderList area{&at};
};

// The same four corners in the opposite winding contain no probe at all, so corner order decides
// whether a polygon has an inside.
TEST(HitArea, ClockwiseRectangleExcludesItsBorderAndCounterClockwiseContainsNothing) {
    PolygonCollider clockwise;
    addRectangle(clockwise, w, h);
    PolygonCollider counterClockwise;
    counterClockwise.addVertex(0, 0);
    counterClockwise.addVertex(0, h);
    counterClockwise.addVertex(w, h);
    counterClockwise.addVertex(w, 0);
    Owner cw, ccw;
    cw.area.addColliderBody(&clockwise);
    ccw.area.addColliderBody(counterClockwise);
    for (const Probe& probe : rectangleProbes) {
        SCOPED_TRACE(testing::Message() << "(" << probe.x << ", " << probe.y << ")");
        EXPECT_EQ(cw.area.isInsideAll(probe.x, probe.y), probe.inside);
        EXPECT_FALSE(ccw.area.isInsideAll(probe.x, probe.y));
    }
}

// At scale 2 the rectangle spans 80 by 40 from (px, py): (px + 79, py + 39) is inside, while x =
// px + 80 and y = py + 40 lie on borders and miss.
TEST(HitArea, ScaleComesFromTheOwnerUnlessTheOwnerIsScaleFixed) {
    PolygonCollider rectangle;
    addRectangle(rectangle, w, h);
    Owner owner;
    owner.area.addColliderBody(&rectangle);
    owner.at.setScale(2, 2);
    EXPECT_TRUE(owner.area.isInsideAll(px + 2 * w - 1, py + 2 * h - 1));
    EXPECT_FALSE(owner.area.isInsideAll(px + 2 * w, py + h));
    EXPECT_FALSE(owner.area.isInsideAll(px + w, py + 2 * h));
    // The list's own flag does not count, only its owner's.
    owner.area.setScaleFixed(true);
    EXPECT_TRUE(owner.area.isInsideAll(px + w + 1, py + h + 1));

    // Once the owner is scale fixed the rectangle is back to 40 by 20, so (px + 41, py + 21)
    // misses and (px + 39, py + 19) hits.
    owner.at.setScaleFixed(true);
    EXPECT_FALSE(owner.area.isInsideAll(px + w + 1, py + h + 1));
    EXPECT_TRUE(owner.area.isInsideAll(px + w - 1, py + h - 1));
}

// With no vertex or a single vertex, isInside is true for every point; two vertices make a line
// that contains nothing, not even its own midpoint.
TEST(HitArea, DegeneratePolygons) {
    PolygonCollider none;
    PolygonCollider one;
    one.addVertex(5, 5);
    PolygonCollider two;
    two.addVertex(0, 0);
    two.addVertex(w, h);
    const Point origin(px, py), scale(1, 1);
    for (const Probe& probe : rectangleProbes) {
        const Point point(probe.x, probe.y);
        EXPECT_TRUE(none.isInside(point, origin, scale));
        EXPECT_TRUE(one.isInside(point, origin, scale));
        EXPECT_FALSE(two.isInside(point, origin, scale));
    }
    EXPECT_FALSE(two.isInside(Point(px + w / 2, py + h / 2), origin, scale)); // on its line
}

// Duplicate consecutive corners add zero-length edges, and the results must still match the plain
// rectangle probe for probe.
TEST(HitArea, RepeatedCornerChangesNothing) {
    PolygonCollider repeated;
    repeated.addVertex(0, 0);
    repeated.addVertex(w, 0);
    repeated.addVertex(w, 0);
    repeated.addVertex(w, h);
    repeated.addVertex(0, h);
    repeated.addVertex(0, h);
    Owner owner;
    owner.area.addColliderBody(&repeated);
    for (const Probe& probe : rectangleProbes)
        EXPECT_EQ(owner.area.isInsideAll(probe.x, probe.y), probe.inside)
            << "(" << probe.x << ", " << probe.y << ")";
}

// An empty list contains nothing; with two bodies a point hits if either contains it, and px + 20
// falls in the gap between local x 10 and x 30.
TEST(HitArea, ListContainsTheUnionOfItsBodiesAndAnEmptyListNothing) {
    Owner owner;
    EXPECT_FALSE(owner.area.isInsideAll(px + 1, py + 1));
    PolygonCollider left, right;
    addRectangle(left, 10, 10);
    right.addVertex(30, 0);
    right.addVertex(40, 0);
    right.addVertex(40, 10);
    right.addVertex(30, 10);
    owner.area.addColliderBody(&left);
    owner.area.addColliderBody(&right);
    EXPECT_TRUE(owner.area.isInsideAll(px + 5, py + 5));
    EXPECT_TRUE(owner.area.isInsideAll(px + 35, py + 5));
    EXPECT_FALSE(owner.area.isInsideAll(px + 20, py + 5));
}

// Bodies are added by pointer, so one polygon serves all three owners and each list offsets it by
// its own owner's position.
TEST(HitArea, OnePolygonSharedByThreeListsIsFoundAtEachOwner) {
    PolygonCollider square;
    addRectangle(square, 50, 50);
    Owner first(0, 0), second(200, 0), third(0, 300);
    for (Owner* owner : {&first, &second, &third})
        owner->area.addColliderBody(&square);
    EXPECT_TRUE(first.area.isInsideAll(25, 25));
    EXPECT_FALSE(first.area.isInsideAll(225, 25));
    EXPECT_TRUE(second.area.isInsideAll(225, 25));
    EXPECT_FALSE(second.area.isInsideAll(25, 25));
    EXPECT_TRUE(third.area.isInsideAll(25, 325));
    EXPECT_FALSE(third.area.isInsideAll(25, 25));
    // Moving an owner moves its hit area with it.
    third.at.setPosition(500, 500);
    EXPECT_TRUE(third.area.isInsideAll(525, 525));
}

// peek reads the oldest corner without removing it, pop removes corners in insertion order, and
// both leave their argument untouched when there is no corner, pop also returning false.
TEST(HitArea, CornersAreAFirstInFirstOutQueue) {
    PolygonCollider polygon;
    Point read(9, 9);
    polygon.peek(read);
    EXPECT_EQ(read.x, 9);
    EXPECT_TRUE(polygon.noVertex());
    polygon.addVertex(1, 2);
    polygon.addVertex(Point(3, 4));
    EXPECT_FALSE(polygon.noVertex());
    polygon.peek(read);
    EXPECT_EQ(read.x, 1);
    EXPECT_EQ(read.y, 2);
    polygon.peek(read);
    EXPECT_EQ(read.x, 1);
    ASSERT_TRUE(polygon.pop(read));
    EXPECT_EQ(read.x, 1);
    EXPECT_EQ(read.y, 2);
    ASSERT_TRUE(polygon.pop(read));
    EXPECT_EQ(read.x, 3);
    EXPECT_EQ(read.y, 4);
    read = Point(7, 7);
    EXPECT_FALSE(polygon.pop(read));
    EXPECT_EQ(read.x, 7);
    EXPECT_EQ(read.y, 7);
    EXPECT_TRUE(polygon.noVertex());
}

// A button that counts its presses.
class CountingButton : public Button {
public:
    using Button::Button;
    // Counts every mouse-down the dispatcher routes to this button.
    void onMouseDown() override { ++presses; }

    int presses{0}; // presses taken so far
};

// Every probe of the rectangle, and the window's far corners, clicked through the dispatcher.
void clickEverywhere() {
    for (const Probe& probe : rectangleProbes)
        hand::click(static_cast<int>(probe.x), static_cast<int>(probe.y));
    hand::click(1199, 0);
    hand::click(1199, 699);
}

// The number of presses that a button at (px, py) with a 40 by 20 image should take from
// clickEverywhere.
int insideProbes() {
    int count = 0;
    for (const Probe& probe : rectangleProbes)
        count += probe.inside;
    return count;
}

// An image file that is there but stops short inside its header.
class TruncatedImage {
public:
    // TempImage has already written the whole file, so cutting it to 20 bytes leaves a file that
    // exists but cannot be decoded.
    TruncatedImage() { std::filesystem::resize_file(image.path(), 20); }
    const char* path() const { return image.path(); }

private:
    TempImage image{static_cast<int>(w), static_cast<int>(h), al_map_rgb(10, 20, 30)};
};

// Both a missing file and a truncated one must log exactly one line to std::cerr and give a button
// that takes no press, while a working button at the same spot takes one press per inside probe.
TEST(HitArea, AButtonWithoutItsImageTakesNoPress) {
    TempImage picture(static_cast<int>(w), static_cast<int>(h), al_map_rgb(10, 20, 30));
    TruncatedImage truncated;
    const std::string missing = "images/NoSuchButton.jpg";
    for (const char* image : {missing.c_str(), truncated.path()}) {
        SCOPED_TRACE(image);
        Scene scene;
        CaptureStream errors(std::cerr);
        CountingButton shown(&scene, px, py, picture.path());
        CountingButton blank(&scene, px, py, image);
        EXPECT_EQ(errors.str(), "painting-game: could not load image " + std::string(image) + "\n");
        clickEverywhere();
        EXPECT_EQ(shown.presses, insideProbes());
        EXPECT_EQ(blank.presses, 0);
    }
}

// A swatch without its image neither prints a colour nor changes ColorManager, wherever it is
// clicked.
TEST(HitArea, ASwatchWithoutItsImageSelectsNothing) {
    const std::string before = ColorManager::getColor();
    Scene scene;
    CaptureStream errors(std::cerr);
    Paleta blank(&scene, px, py, "Nowhere");
    EXPECT_EQ(errors.str(), "painting-game: could not load image images/Paleta/Nowhere.png\n");
    {
        CaptureStream output(std::cout);
        clickEverywhere();
        EXPECT_EQ(output.str(), "");
        EXPECT_EQ(ColorManager::getColor(), before);
    }
    // Beside it, a swatch whose image is there still selects its colour.
    Paleta shown(&scene, 300, 300, "Red");
    CaptureStream output(std::cout);
    // A click 25 pixels into the working swatch prints its colour name and makes that colour
    // current.
    hand::click(325, 325);
    EXPECT_EQ(output.str(), "Red\n");
    EXPECT_EQ(ColorManager::getColor(), "Red");
    // Puts back the process-wide colour so later tests start from the value this one found.
    ColorManager::setColor(before);
}

} // namespace

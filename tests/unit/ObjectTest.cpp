/*
 * Tests Object, Transformable, Point and the scene list that objects join. The ObjectTest fixture
 * pins Clock to a fixed instant and moves it by hand, so each update sees an exact elapsed time,
 * then puts the system clock back. An object counts whole milliseconds between clock stamps, moves
 * by its velocity times that time in seconds, and draws through a RecordingDrawable that logs
 * position, pivot and scale. Parameterised suites cover update gaps, clock steps in both
 * directions and scaled sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Canvas.h"
#include "Clock.h"
#include "Label.h"
#include "Object.h"
#include "Recorders.h"
#include "Scene.h"

namespace {

constexpr std::int64_t ms = 1000; // microseconds in a millisecond

// Every test starts at a fixed wall-clock time that it moves by hand.
class ObjectTest : public testing::Test {
protected:
    // One billion milliseconds, given in microseconds;
    // LifeTimeAdvancesWhetherOrNotTheObjectIsDrawn sets the clock relative to this same value.
    void SetUp() override { Clock::set(1'000'000'000 * ms); }
    void TearDown() override { Clock::useSystemClock(); }

    // An object of the scene with a recording drawable and the given velocity.
    Object* moving(float vx, float vy) {
        // Constructing with the scene appends the object to the scene's object list.
        Object* object = new Object(&scene);
        // recorder is overwritten on each call, so it only ever points to the last moving object's
        // drawable.
        object->setDrawable(recorder = new RecordingDrawable);
        object->setVelocity(vx, vy);
        return object;
    }

    Scene scene;                          // owns the objects made with new
    RecordingDrawable* recorder{nullptr}; // the drawable of the last moving object
};

// getDrawable is already true before any drawable is set, and the newest object sits at the back
// of the list.
TEST_F(ObjectTest, NewObjectHasItsDefaultsAndIsLastInItsScene) {
    Object first(&scene);
    Object object(&scene);
    EXPECT_EQ(object.getPosX(), 0);
    EXPECT_EQ(object.getPosY(), 0);
    EXPECT_EQ(object.getScale().x, 1);
    EXPECT_EQ(object.getScale().y, 1);
    EXPECT_EQ(object.getRotation(), 0);
    EXPECT_EQ(object.getVelocityX(), 0);
    EXPECT_EQ(object.getVelocityY(), 0);
    EXPECT_EQ(object.getAngularSpeed(), 0);
    EXPECT_EQ(object.getPivotX(), 0);
    EXPECT_EQ(object.getWidth(), 0);
    EXPECT_EQ(object.getHeight(), 0);
    EXPECT_TRUE(object.getDrawable());
    EXPECT_FALSE(object.getCollide());
    EXPECT_EQ(object.getTag(), "");
    EXPECT_EQ(object.getLifeTime(), 0);
    ASSERT_EQ(scene.getObjectList()->size(), 2u);
    EXPECT_EQ(scene.getObjectList()->back(), &object);
}

TEST(PointTest, TakesXFirstAndCopies) {
    const Point point(3, 4);
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 4);
    Point copy;
    EXPECT_EQ(copy.x, 0);
    copy = point;
    EXPECT_EQ(copy.getX(), 3);
    EXPECT_EQ(copy.getY(), 4);
}

// middle is 100 + 10 = 110 across; leaf is 111 across and 100 + 2 = 102 down; leaf scale is 2 ×
// 0.5 = 1 and 3 × 2 = 6; the root's rotation changes neither.
TEST(TransformableTest, GlobalValuesFollowTheParentChain) {
    Transformable root, middle, leaf;
    root.setPosition(100, 100);
    root.setScale(2, 3);
    root.setRotation(1.5f);
    middle.setParent(&root);
    middle.setPosition(10, 0);
    middle.setScale(0.5, 2);
    leaf.setParent(&middle);
    leaf.setPosition(1, 2);
    // Positions add up whatever the scales and rotations; scales multiply.
    EXPECT_EQ(middle.getGlobalPosition().x, 110);
    EXPECT_EQ(middle.getGlobalPosition().y, 100);
    EXPECT_EQ(leaf.getGlobalPosition().x, 111);
    EXPECT_EQ(leaf.getGlobalPosition().y, 102);
    EXPECT_EQ(leaf.getGlobalScale().x, 1);
    EXPECT_EQ(leaf.getGlobalScale().y, 6);
    EXPECT_EQ(root.getGlobalPosition().x, 100);
}

struct MotionCase {
    std::int64_t gap; // microseconds between updates
    float perUpdate;  // expected x movement of each update at 20 px/s left
};

class MotionTest : public ObjectTest, public testing::WithParamInterface<MotionCase> {};

// Motion counts whole milliseconds since the previous stamp; fractions are dropped each time.
TEST_P(MotionTest, MovesByWholeMillisecondsBetweenUpdates) {
    Object* object = moving(-20, 20);
    object->update(); // the first update after construction at the same instant: d = 0
    for (int i = 1; i <= 4; ++i) {
        Clock::advance(GetParam().gap);
        object->update();
        EXPECT_NEAR(object->getPosX(), -GetParam().perUpdate * i, 1e-5);
        EXPECT_NEAR(object->getPosY(), GetParam().perUpdate * i, 1e-5);
    }
}

// 100 ms at 20 px/s gives 2 px; 1500 µs counts as 1 ms, giving 0.02 px; 999 µs counts as 0 ms, so
// there is no movement at all.
INSTANTIATE_TEST_SUITE_P(Gaps, MotionTest,
                         testing::Values(MotionCase{100 * ms, 2.0f}, MotionCase{1500, 0.02f},
                                         MotionCase{999, 0.0f}));

// Construction takes the first stamp, so one update 2.5 s later moves 10 px/s × 2.5 s = 25 px and
// sets the life time to 2500 ms.
TEST_F(ObjectTest, FirstUpdateCountsFromConstruction) {
    Object* object = moving(10, 0);
    Clock::advance(2500 * ms);
    object->update();
    EXPECT_FLOAT_EQ(object->getPosX(), 25);
    EXPECT_EQ(object->getLifeTime(), 2500);
}

// Updates still take the new stamp while the object is not drawable, so after it is drawn again
// only the last 100 ms count: 10 × 0.1 = 1 px and a rotation of 1 × 0.1.
TEST_F(ObjectTest, UndrawnObjectsNeitherMoveNorCatchUp) {
    Object* object = moving(10, 0);
    object->setAngularSpeed(1);
    object->setDrawable(false);
    for (int i = 0; i < 3; ++i) {
        Clock::advance(1000 * ms);
        object->update();
    }
    EXPECT_EQ(object->getPosX(), 0);
    EXPECT_EQ(object->getRotation(), 0);
    EXPECT_TRUE(recorder->calls.empty());
    // Drawable again: only the time since the update before counts.
    object->setDrawable(true);
    Clock::advance(100 * ms);
    object->update();
    EXPECT_FLOAT_EQ(object->getPosX(), 1);
    EXPECT_FLOAT_EQ(object->getRotation(), 0.1f);

    // An object that never had a drawable set does not move either.
    Object bare(&scene);
    bare.setVelocity(10, 10);
    Clock::advance(1000 * ms);
    bare.update();
    EXPECT_EQ(bare.getPosX(), 0);
}

// Moving the clock back 500 ms gives a negative delta, −0.5 s × 10 px/s = −5 px.
TEST_F(ObjectTest, ClockSetBackMovesBackwards) {
    Object* object = moving(10, 0);
    object->update();
    Clock::advance(-500 * ms);
    object->update();
    EXPECT_FLOAT_EQ(object->getPosX(), -5);
}

// elapsed / ms drops the 700 µs, giving 2500 and then 3500 ms for the drawn, the hidden and the
// bare object alike.
TEST_F(ObjectTest, LifeTimeAdvancesWhetherOrNotTheObjectIsDrawn) {
    Object* drawn = moving(0, 0);
    Object* hidden = moving(0, 0);
    hidden->setDrawable(false);
    Object* bare = new Object(&scene);
    for (const std::int64_t elapsed : {2500 * ms + 700, 3500 * ms + 700})
        for (Object* object : {drawn, hidden, bare}) {
            Clock::set(1'000'000'000 * ms + elapsed);
            object->update();
            EXPECT_EQ(object->getLifeTime(), elapsed / ms) << (object == drawn    ? "drawn"
                                                               : object == hidden ? "hidden"
                                                                                  : "bare");
        }
}

struct StepCase {
    std::int64_t step;  // microseconds the clock moves after an update
    std::int32_t whole; // the whole milliseconds counted for it
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.step << " us";
}

class ClockStepTest : public ObjectTest, public testing::WithParamInterface<StepCase> {};

// Steps either way count whole milliseconds truncated toward zero: the delta, the motion
// over it and the life time alike.
TEST_P(ClockStepTest, CountsWholeMillisecondsTowardZero) {
    // At 1000 px/s one whole millisecond is one pixel, so the position equals the counted
    // milliseconds.
    Object* object = moving(1000, 0);
    object->update();
    Clock::advance(GetParam().step);
    EXPECT_EQ(object->getDelta(), GetParam().whole);
    object->update();
    EXPECT_FLOAT_EQ(object->getPosX(), static_cast<float>(GetParam().whole));
    EXPECT_EQ(object->getLifeTime(), GetParam().whole);
}

// −1000 µs is exactly −1 ms, while −2500 ms − 1 µs truncates toward zero to −2500, not −2501.
INSTANTIATE_TEST_SUITE_P(Steps, ClockStepTest,
                         testing::Values(StepCase{1500, 1}, StepCase{-1500, -1}, StepCase{999, 0},
                                         StepCase{-999, 0}, StepCase{-1000, -1},
                                         StepCase{-2500 * ms - 1, -2500}));

TEST_F(ObjectTest, DrawsAtTheGlobalPositionAfterTheMoveWithTheChosenScale) {
    Object* object = moving(1000, 0);
    Transformable parent;
    parent.setPosition(100, 50);
    parent.setScale(2, 2);
    object->setParent(&parent);
    object->setScale(0.5, 3);
    object->setPivotPoint(4, 5);
    Clock::advance(10 * ms);
    object->update();
    ASSERT_EQ(recorder->calls.size(), 1u);
    const RecordingDrawable::Call& call = recorder->calls[0];
    EXPECT_FLOAT_EQ(call.position.x, 110);
    EXPECT_FLOAT_EQ(call.position.y, 50);
    EXPECT_EQ(call.pivot.x, 4);
    EXPECT_EQ(call.pivot.y, 5);
    EXPECT_EQ(call.scale.x, 1);
    EXPECT_EQ(call.scale.y, 6);
    object->setScaleFixed(true);
    object->update();
    EXPECT_EQ(recorder->calls[1].scale.x, 0.5);
    // Detaches object from parent, a local that goes out of scope before the fixture's scene,
    // which holds object, is destroyed.
    object->setParent(nullptr);
}

struct SizeCase {
    float width;       // unscaled width
    float scale;       // local x scale
    float parentScale; // the parent's x scale, which must not matter
    float expected;    // getWidth
};

class ScaledSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ScaledSizeTest, TruncatesTheScaledSizeAndDropsItsSign) {
    Transformable parent;
    parent.setScale(GetParam().parentScale, GetParam().parentScale);
    Object object;
    object.setParent(&parent);
    object.setWidth(GetParam().width);
    object.setHeight(GetParam().width);
    object.setScale(GetParam().scale, GetParam().scale);
    EXPECT_EQ(object.getWidth(), GetParam().expected);
    EXPECT_EQ(object.getHeight(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScaledSizeTest,
                         testing::Values(SizeCase{101, 0.5f, 1, 50}, SizeCase{101, -1, 1, 101},
                                         SizeCase{101, 1, 4, 101}, SizeCase{99.9f, 1, 1, 99},
                                         SizeCase{30, -0.5f, 1, 15}));

// The box runs from (10, 20) to (40, 60) with its edges inside; points 0.01 beyond an edge miss,
// and a NaN coordinate is never inside.
TEST(BoundsTest, EdgesAreInsideAndJustOutsideIsNot) {
    Object object;
    object.setPosition(10, 20);
    object.setWidth(30);
    object.setHeight(40);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float x, y;
        bool inside;
    } cases[] = {{10, 20, true},      {40, 60, true},     {10, 60, true},      {40, 20, true},
                 {25, 40, true},      {9.99f, 40, false}, {40.01f, 40, false}, {25, 19.99f, false},
                 {25, 60.01f, false}, {nan, 40, false}};
    for (const auto& c : cases)
        EXPECT_EQ(object.isWithinBounds(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

// Only the first drawable is taken; the second is never drawn or deleted. A null path keeps the
// current drawable, and a real image path deletes the old drawable and takes the image's 30 by 12
// size.
TEST_F(ObjectTest, DrawableSlotOwnershipRules) {
    bool firstGone = false, secondGone = false;
    Object object(&scene);
    auto* first = new RecordingDrawable(&firstGone);
    object.setDrawable(first);
    // A second drawable is refused and stays the caller's.
    RecordingDrawable second(&secondGone);
    object.setDrawable(&second);
    object.update();
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_TRUE(second.calls.empty());
    // A null path changes nothing; an image replaces the drawable and takes the image's size.
    object.setSprite(static_cast<const char*>(nullptr));
    EXPECT_FALSE(firstGone);
    TempImage image(30, 12, al_map_rgb(255, 0, 0));
    object.setSprite(image.path());
    EXPECT_TRUE(firstGone);
    EXPECT_EQ(object.getWidth(), 30);
    EXPECT_EQ(object.getHeight(), 12);
    EXPECT_FALSE(secondGone);
}

// A failed load drops the earlier image and its size; after an update the canvas pixel at (5, 5)
// is still blue, so nothing was drawn.
TEST_F(ObjectTest, MissingImageShowsNothingAndTakesNoRoom) {
    Object object(&scene);
    TempImage image(30, 12, al_map_rgb(255, 0, 0));
    object.setSprite(image.path());
    testing::internal::CaptureStderr();
    object.setSprite("no/such/image.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "painting-game: could not load image no/such/image.png\n");
    EXPECT_EQ(object.getWidth(), 0);
    EXPECT_EQ(object.getHeight(), 0);
    Canvas canvas(40, 20, al_map_rgb(0, 0, 255));
    object.update();
    unsigned char r, g, b;
    al_unmap_rgb(canvas.at(5, 5), &r, &g, &b);
    EXPECT_EQ(b, 255);
}

// Deleting the middle object leaves a and c in order, and each later delete still finds its own
// entry.
TEST_F(ObjectTest, DestroyingAnObjectRemovesOnlyItsOwnEntry) {
    auto* a = new Object(&scene);
    auto* b = new Object(&scene);
    auto* c = new Object(&scene);
    delete b;
    ASSERT_EQ(scene.getObjectList()->size(), 2u);
    EXPECT_EQ(scene.getObjectList()->front(), a);
    EXPECT_EQ(scene.getObjectList()->back(), c);
    // The others' handles still work: each removes itself cleanly.
    delete a;
    EXPECT_EQ(scene.getObjectList()->front(), c);
    delete c;
    EXPECT_TRUE(scene.getObjectList()->empty());
}

// Deleting a parent object leaves its child in the scene; until then the child's global x followed
// the parent's 5.
TEST_F(ObjectTest, DestroyingAParentLeavesItsChildren) {
    auto* parent = new Object(&scene);
    Object child(&scene);
    parent->setPosition(5, 5);
    parent->addChildren(&child);
    EXPECT_EQ(child.getGlobalPosition().x, 5);
    delete parent;
    EXPECT_EQ(scene.getObjectList()->size(), 1u);
    child.setParent(nullptr);
    EXPECT_EQ(child.getGlobalPosition().x, 0);
}

} // namespace

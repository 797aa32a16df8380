/*
 * Runs CollisionManager::VerifyCollision over a table of box pairs, each box built into a Collider
 * that logs which object it was told of. With std::cout captured, a hit must print the word once
 * and tell the first object before the second, and a miss must print and log nothing.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "CaptureStream.h"
#include "CollisionManager.h"
#include "Object.h"

namespace {

struct Box {
    float x, y, width, height;
};

// Records into a shared log which object was told of which.
class Collider : public Object {
public:
    Collider(const char* objName, Box box, std::vector<std::string>& callLog)
        : name(objName), log(callLog) {
        setPosition(box.x, box.y);
        setWidth(box.width);
        setHeight(box.height);
    }

    void onCollision(Object* other) override {
        // The cast holds only because the test passes VerifyCollision nothing but Colliders.
        log.push_back(name + " told of " + static_cast<Collider*>(other)->name);
    }

private:
    std::string name;
    // The vector must outlive the Collider; in the test it is declared before both objects, so it
    // is destroyed after them.
    std::vector<std::string>& log;
};

struct CollisionCase {
    const char* name;
    Box first;
    Box second;
    bool hit;
};

// The first two cases show that boxes sharing only an edge count as a hit.
const CollisionCase collisionCases[] = {
    {"boxes that only touch side by side", {0, 0, 10, 10}, {10, 0, 10, 10}, true},
    {"boxes that only touch one above the other", {0, 0, 10, 10}, {0, 10, 10, 10}, true},
    {"side by side but apart vertically", {0, 0, 10, 10}, {5, 20, 10, 10}, false},
    {"second wholly inside the first", {0, 0, 100, 100}, {40, 40, 10, 10}, true},
    {"first wholly inside the second", {40, 40, 10, 10}, {0, 0, 100, 100}, true},
    {"a cross", {0, 40, 100, 20}, {40, 0, 20, 100}, false},
    // 10.5 + 20 gives the right edge 30, short of 30.25.
    {"right edge truncated", {10.5f, 0, 20, 10}, {30.25f, 0, 10, 10}, false},
    // -10.5 + 5 gives the right edge -5, reaching -5.25; flooring to -6 would not.
    {"negative edge truncated toward zero", {-10.5f, 0, 5, 10}, {-5.25f, 0, 10, 10}, true},
};

TEST(CollisionManager, ReportsHitsOnceAndTellsFirstObjectFirst) {
    for (const CollisionCase& c : collisionCases) {
        // All cases run in one test, so each failure is labelled with its case's name.
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Collider first("first", c.first, log);
        Collider second("second", c.second, log);
        // Capture starts after both colliders exist, so the compared text is only what
        // VerifyCollision and the onCollision calls write.
        CaptureStream out(std::cout);

        CollisionManager::VerifyCollision(&first, &second);

        if (c.hit) {
            EXPECT_EQ(out.str(), "colisao\n");
            EXPECT_EQ(log,
                      (std::vector<std::string>{"first told of second", "second told of first"}));
        } else {
            EXPECT_EQ(out.str(), "");
            EXPECT_TRUE(log.empty());
        }
    }
}

} // namespace

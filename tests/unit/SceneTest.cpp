/*
 * Tests how scenes and the GameManager own, update, queue, switch and hit-test objects. Tracked
 * objects write each update, with the index they are given, and each destruction into one shared
 * journal. The fixture clears the journal and runs a fresh scene before each test. Each test then
 * compares the journal, or the scene's list, with the exact sequence the rules require.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Object.h"
#include "RunningScreen.h"
#include "Scene.h"

namespace {

// Global because destructors write to it, including those run after a scene is already gone.
std::vector<std::string> journal; // what the tracked objects did, in order

// An object that notes its updates (with the index it was given) and its destruction.
class Tracked : public Object {
public:
    Tracked(Scene* scene, std::string name) : Object(scene), name(std::move(name)) {}
    explicit Tracked(std::string name) : name(std::move(name)) {}
    ~Tracked() override { journal.push_back("~" + name); }

    // The entry is written before onUpdate runs, so anything the callback causes is logged after
    // this object's own update.
    void update() override {
        journal.push_back(name + "@" + std::to_string(getPosOnGM()));
        if (onUpdate)
            onUpdate();
        Object::update();
    }

    std::string name;               // how the journal names this object
    std::function<void()> onUpdate; // something to do during the update
};

class GameManagerTest : public testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // Declared before run on purpose: members are built in declaration order, so run receives this
    // already-made scene rather than an unset pointer.
    Scene* scene{new Scene};  // the running scene
    RunningScreen run{scene}; // drops whichever scene runs at the end
};

TEST_F(GameManagerTest, SceneDeletesItsRemainingObjectsOldestFirst) {
    struct Screen : Scene {
        Tracked member{this, "member"};
    };
    auto* screen = new Screen;
    new Tracked(screen, "a");
    new Tracked(screen, "b");
    // The member is destroyed first, since Screen's members die before its Scene base; the base
    // destructor then deletes a and b in the order they were made.
    delete screen;
    EXPECT_EQ(journal, (std::vector<std::string>{"~member", "~a", "~b"}));
}

TEST_F(GameManagerTest, UpdatesInListOrderWithTheirIndex) {
    GameManager::updateAll(); // an empty scene: nothing happens
    EXPECT_TRUE(journal.empty());
    new Tracked(scene, "a");
    new Tracked(scene, "b");
    GameManager::updateAll();
    GameManager::updateAll();
    // The indexes are list positions, and they are the same on both frames: a is 0 and b is 1.
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "b@1", "a@0", "b@1"}));
}

TEST_F(GameManagerTest, ObjectMadeDuringTheWalkIsUpdatedInTheSameWalk) {
    auto* a = new Tracked(scene, "a");
    // The callback clears itself so that late is made only once; late joins the end of the list,
    // at index 2, and the same walk still reaches it.
    a->onUpdate = [this, a] {
        a->onUpdate = nullptr;
        new Tracked(scene, "late");
    };
    new Tracked(scene, "b");
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "b@1", "late@2"}));
}

TEST_F(GameManagerTest, QueuedAdditionsAndRemovalsTakeEffectAtTheNextFrame) {
    new Tracked(scene, "a");
    Tracked one("one"), two("two"); // in no scene: the queues alone place them
    std::list<Object*>::iterator oneEntry, twoEntry;
    // Each queued addition returns 1 and leaves the list alone. The next frame appends one and
    // then two after a, in the order they were queued, and sets each iterator to its object's
    // entry.
    EXPECT_EQ(GameManager::addOnFront(&one, oneEntry), 1);
    EXPECT_EQ(GameManager::addOnFront(&two, twoEntry), 1);
    EXPECT_EQ(scene->getObjectList()->size(), 1u);
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "one@1", "two@2"}));
    EXPECT_EQ(*oneEntry, &one);
    EXPECT_EQ(*twoEntry, &two);
    journal.clear();
    // Removals are queued too, so the list keeps three entries until the frame. The frame then
    // drops both before the walk and deletes neither: no ~one or ~two appears until they leave the
    // stack at the test's end.
    GameManager::removeObject(oneEntry);
    GameManager::removeObject(twoEntry);
    EXPECT_EQ(scene->getObjectList()->size(), 3u);
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0"}));
}

// Only the drop flag 1 deletes the old scene; any other keeps it, no longer updated.
TEST_F(GameManagerTest, OnlyTheDropFlagOneDeletesTheOldScene) {
    const struct {
        int flag;
        bool drops;
    } cases[] = {{0, false}, {1, true}, {2, false}, {-1, false}, {256, false}};
    new Tracked(scene, "current");
    for (const auto& c : cases) {
        auto* old = new Scene;
        new Tracked(old, "old");
        // Making old run with flag 0 keeps scene alive, so every round can switch back to it with
        // the flag under test.
        GameManager::setRunningScene(old, 0);
        journal.clear();
        GameManager::setRunningScene(scene, c.flag);
        GameManager::updateAll();
        const std::vector<std::string> dropped{"~old", "current@0"}, kept{"current@0"};
        EXPECT_EQ(journal, c.drops ? dropped : kept) << "flag " << c.flag;
        // A kept old scene is still owned by the test and is deleted here; a dropped one has
        // already logged ~old.
        if (std::find(journal.begin(), journal.end(), "~old") == journal.end())
            delete old;
    }
}

TEST_F(GameManagerTest, DroppingASceneForgetsItsPendingRemovals) {
    new Tracked(scene, "a");
    std::list<Object*>::iterator entry = scene->getObjectList()->begin();
    // The removal is queued against a scene that is dropped before the next frame. a dies with its
    // scene, and the queued removal leaves next's two objects in place.
    GameManager::removeObject(entry);
    auto* next = new Scene;
    new Tracked(next, "b");
    new Tracked(next, "c");
    GameManager::setRunningScene(next, 1);
    // Keeps the fixture's pointer off the deleted scene.
    scene = next;
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"~a", "b@0", "c@1"}));
    EXPECT_EQ(next->getObjectList()->size(), 2u);
}

TEST_F(GameManagerTest, SwitchDuringAnUpdateEndsTheWalkAndDeletesTheOldSceneAfterIt) {
    auto* next = new Scene;
    new Tracked(next, "next");
    auto* a = new Tracked(scene, "a");
    a->onUpdate = [next] { GameManager::setRunningScene(next, 1); };
    new Tracked(scene, "b");
    GameManager::updateAll();
    // The switch inside a's update ends the walk, so b is never updated. The old scene is deleted
    // only after the walk, which logs ~a then ~b.
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "~a", "~b"}));
    scene = next;
    GameManager::updateAll();
    EXPECT_EQ(journal.back(), "next@0");
}

// A switch that keeps the old scene, made from an update, ends the walk there too, even when
// it makes the walked scene running again: the next frame starts at the first object.
TEST_F(GameManagerTest, SwitchDuringAnUpdateEndsTheWalkWhicheverSceneItStarts) {
    auto* other = new Scene;
    new Tracked(other, "other");
    for (Scene* target : {scene, other}) {
        journal.clear();
        auto* a = new Tracked(scene, "a");
        new Tracked(scene, "b");
        a->onUpdate = [a, target] {
            a->onUpdate = nullptr;
            GameManager::setRunningScene(target, 0);
        };
        GameManager::updateAll();
        GameManager::updateAll();
        // When the target is the same scene, frame one logs a@0 and stops, and frame two starts
        // over with a@0 and b@1. When the target is other, frame one logs a@0 and frame two
        // updates only other.
        const std::vector<std::string> again{"a@0", "a@0", "b@1"}, moved{"a@0", "other@0"};
        EXPECT_EQ(journal, target == scene ? again : moved);
        GameManager::setRunningScene(scene, 0);
        // Makes scene run again and empties it, so the next round starts from a fresh a and b.
        GameManager::destroyAll();
    }
    // other was only ever switched away from with flag 0, so the test still owns it.
    delete other;
}

TEST_F(GameManagerTest, TopObjectIsTheLastContainingThePointElseTheFirst) {
    // With an empty scene there is no first object to fall back on, so the result is null.
    EXPECT_EQ(GameManager::getTopObject(0, 0), nullptr);
    auto makeBox = [this](const char* name, float x) {
        auto* box = new Tracked(scene, name);
        box->setPosition(x, 0);
        box->setWidth(10);
        box->setHeight(10);
        return box;
    };
    Tracked* first = makeBox("first", 100);
    Tracked* low = makeBox("low", 0);
    Tracked* high = makeBox("high", 5);
    // (7, 5) lies in low's box [0, 10) and high's box [5, 15); high was made later, so it wins.
    // (500, 500) lies in no box and falls back to first.
    EXPECT_EQ(GameManager::getTopObject(7, 5), high);
    EXPECT_EQ(GameManager::getTopObject(2, 5), low);
    EXPECT_EQ(GameManager::getTopObject(500, 500), first);
    EXPECT_EQ(GameManager::getTopObject(105, 5), first);
}

TEST_F(GameManagerTest, DestroyAllDeletesEveryObjectOldestFirst) {
    new Tracked(scene, "a");
    new Tracked(scene, "b");
    GameManager::destroyAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"~a", "~b"}));
    EXPECT_TRUE(scene->getObjectList()->empty());
}

} // namespace

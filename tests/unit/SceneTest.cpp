#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameManager.h"
#include "Object.h"
#include "Scene.h"

namespace {

std::vector<std::string> journal; // what the tracked objects did, in order

// An object that notes its updates (with the index it was given) and its destruction.
class Tracked : public Object {
public:
    Tracked(Scene* scene, std::string name) : Object(scene), name(std::move(name)) {}
    explicit Tracked(std::string name) : name(std::move(name)) {}
    ~Tracked() override { journal.push_back("~" + name); }

    void update() override {
        journal.push_back(name + "@" + std::to_string(getPosOnGM()));
        if (onUpdate)
            onUpdate();
        Object::update();
    }

    std::string name;               // how the journal names this object
    std::function<void()> onUpdate; // something to do during the update
};

Scene idle; // runs between tests, so that each test's scene can be dropped

class GameManagerTest : public testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        scene = new Scene;
        GameManager::setRunningScene(scene, 0);
    }
    void TearDown() override { GameManager::setRunningScene(&idle, 1); }

    Scene* scene{nullptr}; // the running scene, dropped after the test
};

TEST_F(GameManagerTest, SceneDeletesItsRemainingObjectsOldestFirst) {
    struct Screen : Scene {
        Tracked member{this, "member"};
    };
    auto* screen = new Screen;
    new Tracked(screen, "a");
    new Tracked(screen, "b");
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
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "b@1", "a@0", "b@1"}));
}

TEST_F(GameManagerTest, ObjectMadeDuringTheWalkIsUpdatedInTheSameWalk) {
    auto* a = new Tracked(scene, "a");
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
    EXPECT_EQ(GameManager::addOnFront(&one, oneEntry), 1);
    EXPECT_EQ(GameManager::addOnFront(&two, twoEntry), 1);
    EXPECT_EQ(scene->getObjectList()->size(), 1u);
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "one@1", "two@2"}));
    EXPECT_EQ(*oneEntry, &one);
    EXPECT_EQ(*twoEntry, &two);
    journal.clear();
    GameManager::removeObject(oneEntry);
    GameManager::removeObject(twoEntry);
    EXPECT_EQ(scene->getObjectList()->size(), 3u);
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0"}));
}

TEST_F(GameManagerTest, SwitchKeepsOrDropsTheOldScene) {
    new Tracked(scene, "old");
    auto* next = new Scene;
    new Tracked(next, "new");
    GameManager::setRunningScene(next, 0); // kept alive, no longer updated
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"new@0"}));
    GameManager::setRunningScene(scene, 1); // drops next
    EXPECT_EQ(journal.back(), "~new");
    GameManager::updateAll();
    EXPECT_EQ(journal.back(), "old@0");
}

TEST_F(GameManagerTest, SwitchDuringAnUpdateEndsTheWalkAndDeletesTheOldSceneAfterIt) {
    auto* next = new Scene;
    new Tracked(next, "next");
    auto* a = new Tracked(scene, "a");
    a->onUpdate = [next] { GameManager::setRunningScene(next, 1); };
    new Tracked(scene, "b");
    GameManager::updateAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"a@0", "~a", "~b"}));
    scene = next;
    GameManager::updateAll();
    EXPECT_EQ(journal.back(), "next@0");
}

TEST_F(GameManagerTest, TopObjectIsTheLastContainingThePointElseTheFirst) {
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

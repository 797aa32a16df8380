/*
 * Drives hand::dispatch with Allegro mouse events over overlapping square listeners and checks,
 * from a shared log, who is told what and in which order. Each Recorder is an Object whose square
 * collider gives it an area; it logs every mouse callback, then runs a hook the test may set. The
 * fixture owns the listeners by name, so hooks can make and destroy them in the middle of
 * dispatch. The expected logs fix the rules: the newest listener under the mouse is on top, a
 * press reaches only listeners inside, a release reaches all, and a listener destroyed during
 * dispatch hears nothing more.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <allegro5/allegro.h>

#include "ColliderList.h"
#include "HandInput.h"
#include "MouseListener.h"
#include "Object.h"
#include "PolygonCollider.h"

namespace {

using Log = std::vector<std::string>;

// A clickable square like the game's: an Object first, its listener second, writing every
// callback into a shared log and running the hook given for it.
class Recorder : public Object, public MouseListener {
public:
    // With the default size 100, A at (0, 0) and B at (50, 50) give the overlap named in the
    // fixture's comment.
    Recorder(std::string name, Log& log, float x, float y, float size) : name(name), log(log) {
        setPosition(x, y);
        addRectangle(square, size, size);
        area.addColliderBody(&square);
        // Without a target list a listener has no area; Bare below shows that it then never
        // becomes inside.
        setTargetColliderList(area);
    }

    // Only down and enter have hooks for their onTop forms; up and exit run the empty one.
    void onMouseDown(bool onTop) override { record("down", onTop, downOnTop); }
    void onMouseUp(bool onTop) override { record("up", onTop, nothing); }
    void onMouseEnter(bool onTop) override { record("enter", onTop, enterOnTop); }
    void onMouseExit(bool onTop) override { record("exit", onTop, nothing); }
    void onMouseDown() override { record("down", down); }
    void onMouseUp() override { record("up", up); }
    void onMouseEnter() override { record("enter", enter); }
    void onMouseExit() override { record("exit", exit); }

    // These are public so tests can assign them.
    std::function<void()> downOnTop, down, enterOnTop, enter, exit, up; // run after logging

private:
    void record(const std::string& what, const std::function<void()>& hook) {
        log.push_back(name + " " + what);
        // A hook may destroy this listener, and with it the hook: run a copy.
        if (std::function<void()> running = hook)
            running();
    }
    void record(const std::string& what, bool onTop, const std::function<void()>& hook) {
        record(what + (onTop ? "(true)" : "(false)"), hook);
    }

    std::string name;
    Log& log;
    // Always empty: the hook for the onTop forms of up and exit.
    std::function<void()> nothing;
    ColliderList area{this};
    PolygonCollider square;
};

class DispatchTest : public testing::Test {
protected:
    // Deletes whatever listeners are still registered; those removed through destroy are already
    // gone from live.
    void TearDown() override {
        for (auto& [name, listener] : live)
            delete listener;
    }

    // Registering by name lets hooks and at reach the listener, even one made while dispatch is
    // running.
    Recorder& make(const std::string& name, float x, float y, float size = 100) {
        Recorder* made = new Recorder(name, log, x, y, size);
        live[name] = made;
        return *made;
    }
    // at throws for a name that is not alive, so destroying one twice fails the test instead of
    // deleting twice.
    void destroy(const std::string& name) {
        delete live.at(name);
        live.erase(name);
    }

    static void move(int x, int y) { hand::dispatch(ALLEGRO_EVENT_MOUSE_AXES, x, y); }
    // Press and release pass position 0, 0; which listeners react follows from earlier moves, as
    // the resting-mouse test shows.
    static void press(unsigned button = 1) {
        hand::dispatch(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, 0, 0, button);
    }
    static void release(unsigned button = 1) {
        hand::dispatch(ALLEGRO_EVENT_MOUSE_BUTTON_UP, 0, 0, button);
    }

    // Older A and newer B overlap in the square (50, 50) to (100, 100); C lies apart.
    void makeOverlap() {
        make("A", 0, 0);
        make("B", 50, 50);
    }
    Recorder& at(const std::string& name) { return *live.at(name); }
    // Returns the log so far and leaves it empty, so each expectation sees only the calls since
    // the last one.
    Log taken() { return std::exchange(log, {}); }

    Log log;
    std::map<std::string, Recorder*> live;
};

TEST_F(DispatchTest, TheNewestListenerUnderTheMouseIsOnTop) {
    makeOverlap();
    move(75, 75);
    // B, made after A, is told first and with true, and for enter the onTop form comes before the
    // plain one.
    EXPECT_EQ(taken(), (Log{"B enter(true)", "B enter", "A enter(false)", "A enter"}));
    EXPECT_TRUE(at("B").mouseIsInside && at("B").isOnTop());
    EXPECT_TRUE(at("A").mouseIsInside && !at("A").isOnTop());
    // A move within both squares changes no state, so nothing is called.
    move(80, 80);
    EXPECT_EQ(taken(), Log{});
}

TEST_F(DispatchTest, APressReachesEveryListenerInsideWithTheTopOneTrue) {
    makeOverlap();
    make("C", 500, 500);
    move(75, 75);
    taken();
    // Buttons 1 to 3 give the same calls; here the plain down comes before the onTop one, and C,
    // outside, gets nothing.
    for (unsigned button : {1u, 2u, 3u}) {
        press(button);
        EXPECT_EQ(taken(), (Log{"B down", "B down(true)", "A down", "A down(false)"}))
            << "button " << button;
    }
}

TEST_F(DispatchTest, LeavingTheOverlapExitsBAndPutsAOnTopSilently) {
    makeOverlap();
    move(75, 75);
    taken();
    move(25, 25);
    // A takes over on top with no callback of its own.
    EXPECT_EQ(taken(), Log{"B exit"});
    EXPECT_FALSE(at("B").mouseIsInside || at("B").isOnTop());
    EXPECT_TRUE(at("A").mouseIsInside && at("A").isOnTop());
    move(500, 500);
    EXPECT_EQ(taken(), Log{"A exit"});
    EXPECT_FALSE(at("A").mouseIsInside || at("A").isOnTop());
}

// An enter callback already sees its listener inside, with its new on-top flag; an exit
// callback still sees it inside, with the on-top flag it had before.
TEST_F(DispatchTest, EnterAndExitCallbacksSeeTheListenerInside) {
    makeOverlap();
    Log seen;
    for (const char* name : {"A", "B"}) {
        Recorder& listener = at(name);
        auto note = [&seen, &listener, name](const std::string& callback) {
            return [&seen, &listener, name, callback] {
                seen.push_back(std::string(name) + " " + callback +
                               (listener.mouseIsInside ? " inside" : " outside") +
                               (listener.isOnTop() ? " on top" : ""));
            };
        };
        listener.enterOnTop = note("enter(bool)");
        listener.enter = note("enter");
        listener.exit = note("exit");
    }
    move(75, 75);   // into both, B on top
    move(25, 25);   // out of B; A silently on top
    move(500, 500); // out of A
    EXPECT_EQ(seen,
              (Log{"B enter(bool) inside on top", "B enter inside on top", "A enter(bool) inside",
                   "A enter inside", "B exit inside on top", "A exit inside on top"}));
}

TEST_F(DispatchTest, AReleaseReachesEveryoneAndChangesNoFlag) {
    makeOverlap();
    make("C", 500, 500);
    move(75, 75);
    taken();
    for (unsigned button : {1u, 2u, 3u}) {
        release(button);
        // Newest first, and C is included although the mouse is outside it.
        EXPECT_EQ(taken(), (Log{"C up", "B up", "A up"})) << "button " << button;
    }
    EXPECT_TRUE(at("B").mouseIsInside && at("B").isOnTop());
    EXPECT_TRUE(at("A").mouseIsInside && !at("A").isOnTop());
    EXPECT_FALSE(at("C").mouseIsInside || at("C").isOnTop());
}

TEST_F(DispatchTest, OtherEventsAndListenersWithoutAreaAreIgnored) {
    struct Bare : MouseListener {
    } bare;
    makeOverlap();
    // Neither a display-enter nor a key event reaches any listener, even at coordinates inside
    // both squares.
    hand::dispatch(ALLEGRO_EVENT_MOUSE_ENTER_DISPLAY, 75, 75);
    hand::dispatch(ALLEGRO_EVENT_KEY_DOWN, 75, 75);
    EXPECT_EQ(taken(), Log{});
    move(75, 75);
    // Bare has no collider list, so even a point inside the others leaves it outside.
    EXPECT_FALSE(bare.mouseIsInside);
}

TEST_F(DispatchTest, AListenerMadeUnderARestingMouseStaysOutsideUntilItMoves) {
    make("A", 0, 0);
    move(50, 50);
    taken();
    // N covers the resting mouse but gets no enter until the next move.
    make("N", 0, 0);
    press();
    EXPECT_EQ(taken(), (Log{"A down", "A down(true)"}));
    EXPECT_FALSE(at("N").mouseIsInside || at("N").isOnTop());
    move(51, 51);
    EXPECT_EQ(taken(), (Log{"N enter(true)", "N enter"}));
    // The move that lets N in also passes the top to it, with no callback to A.
    EXPECT_FALSE(at("A").isOnTop());
}

// The old screen's button switches screens from inside its press: the old listeners, itself
// included, are destroyed and new ones made under the mouse.
TEST_F(DispatchTest, APressThatReplacesTheScreenReachesNoOldOrNewListenerAfterIt) {
    make("Z", 0, 0); // oldest, so its turn would come after A
    makeOverlap();
    move(75, 75);
    taken();
    at("B").downOnTop = [this] {
        make("D", 0, 0);
        make("E", 50, 50);
        destroy("A");
        destroy("Z");
        destroy("B");
    };
    press();
    // B's calls are the last ones: A and Z are gone before their turn, and the new D and E get no
    // down from this press.
    EXPECT_EQ(taken(), (Log{"B down", "B down(true)"}));
    EXPECT_FALSE(at("D").mouseIsInside || at("E").mouseIsInside);
    move(75, 75);
    EXPECT_EQ(taken(), (Log{"E enter(true)", "E enter", "D enter(false)", "D enter"}));
}

TEST_F(DispatchTest, AListenerThatRemovesItselfInItsPressGetsNoSecondHalf) {
    makeOverlap();
    move(75, 75);
    taken();
    // Set on the plain down, which runs first, so B's onTop down never comes.
    at("B").down = [this] { destroy("B"); };
    press();
    EXPECT_EQ(taken(), (Log{"B down", "A down", "A down(false)"}));
    press();
    EXPECT_EQ(taken(), (Log{"A down", "A down(false)"}));
}

TEST_F(DispatchTest, AListenerAlreadyPressedIsNotPressedAgainWhenOthersChange) {
    makeOverlap();
    move(75, 75);
    taken();
    at("A").down = [this] {
        destroy("B");
        make("F", 50, 50);
    };
    press();
    // F, made under the mouse during the press, is not pressed, and A still gets its onTop call
    // after B is gone.
    EXPECT_EQ(taken(), (Log{"B down", "B down(true)", "A down", "A down(false)"}));
}

TEST_F(DispatchTest, EnterAndExitCallbacksMayRemoveListeners) {
    makeOverlap();
    at("B").enterOnTop = [this] {
        destroy("B");
        destroy("A");
        make("G", 0, 0);
    };
    move(75, 75);
    // A is destroyed before its turn, and G, made during the move, stays outside.
    EXPECT_EQ(taken(), Log{"B enter(true)"});
    EXPECT_FALSE(at("G").mouseIsInside);

    make("H", 0, 0);
    move(75, 75);
    taken();
    // Its exit still sees it inside; once destroyed in it, its flags must stay untouched.
    at("H").exit = [this] {
        destroy("H");
        destroy("G");
    };
    move(500, 500);
    // G, destroyed in H's exit, gets no exit of its own.
    EXPECT_EQ(taken(), Log{"H exit"});
}

TEST_F(DispatchTest, AReleaseMayRemoveListeners) {
    makeOverlap();
    at("B").up = [this] {
        destroy("A");
        destroy("B");
        make("K", 0, 0);
    };
    release();
    EXPECT_EQ(taken(), Log{"B up"});
    release();
    // K, made in B's release, is not reached by that release, only by the next one.
    EXPECT_EQ(taken(), Log{"K up"});
}

} // namespace

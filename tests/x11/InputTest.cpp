/*
 * Checks the Input readers against real X events that xdotool sends to the test window. SetUp
 * calls Input::activateKeyboardEvents and then opens a witness queue on Allegro's keyboard and
 * mouse sources. Each test sends input, waits until the witness has seen the last event, and only
 * then calls the readers, so that Allegro has already delivered what they should find. The tests
 * pin down which readers share a queue, how each call takes one event or skips to the one it
 * seeks, and what boundQueues keeps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include <allegro5/allegro.h>
#include <allegro5/allegro_x.h>

#include "Input.h"

namespace {

// Real X input through xdotool. A queue of the test's own sees every keyboard and mouse event
// too, so a test can wait until Allegro has delivered what xdotool sent.
class InputTest : public testing::Test {
protected:
    // activateKeyboardEvents runs before the witness exists, so Input's queues are in place before
    // any input is sent.
    void SetUp() override {
        ASSERT_TRUE(Input::activateKeyboardEvents());
        witness = al_create_event_queue();
        ASSERT_NE(witness, nullptr);
        al_register_event_source(witness, al_get_keyboard_event_source());
        al_register_event_source(witness, al_get_mouse_event_source());
    }
    void TearDown() override { al_destroy_event_queue(witness); }

    // A non-zero exit status fails the test and prints the arguments, but the ASSERT only returns
    // from this helper, so the calling test goes on.
    static void xdotool(const std::string& arguments) {
        ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
    }
    static std::string window() {
        return std::to_string(al_get_x_window_id(al_get_current_display()));
    }
    // Each fragment begins with a space, so several can be joined into one xdotool call, as the
    // tests below do.
    static std::string moveTo(int x, int y) {
        return " mousemove --window " + window() + " " + std::to_string(x) + " " +
               std::to_string(y);
    }

    // Waits until the witness queue takes an event that matches, for at most five seconds.
    bool delivered(const std::function<bool(const ALLEGRO_EVENT&)>& matches) {
        // The wait is polled in 0.1-second steps, so it can run a little past five seconds; events
        // that do not match are taken off the witness and dropped.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        ALLEGRO_EVENT event;
        while (std::chrono::steady_clock::now() < deadline)
            if (al_wait_for_event_timed(witness, &event, 0.1f) && matches(event))
                return true;
        return false;
    }
    bool delivered(ALLEGRO_EVENT_TYPE type, int keycode) {
        return delivered([=](const ALLEGRO_EVENT& event) {
            return event.type == type && event.keyboard.keycode == keycode;
        });
    }
    bool movedTo(int x, int y) {
        return delivered([=](const ALLEGRO_EVENT& event) {
            return event.type == ALLEGRO_EVENT_MOUSE_AXES && event.mouse.x == x &&
                   event.mouse.y == y;
        });
    }

    ALLEGRO_EVENT_QUEUE* witness{nullptr};
};

// If a reader blocked while waiting for input, this 100-millisecond limit would catch it.
TEST_F(InputTest, WithNothingPendingEveryReaderAnswersAtOnce) {
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(Input::KeyPressed());
    EXPECT_FALSE(Input::KeyReleased());
    EXPECT_FALSE(Input::mouseMoved());
    EXPECT_EQ(Input::getMouseDx(), 0);
    EXPECT_EQ(Input::getMouseDy(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
}

// Waiting for the release means the press and the character have arrived as well, and KeyPressed
// and KeyReleased are each expected to hold all three of them.
TEST_F(InputTest, EachKeyQueueGetsThePressTheCharacterAndTheRelease) {
    xdotool("key a");
    ASSERT_TRUE(delivered(ALLEGRO_EVENT_KEY_UP, ALLEGRO_KEY_A));
    EXPECT_TRUE(Input::KeyPressed());
    EXPECT_FALSE(Input::KeyPressed()); // the character
    EXPECT_FALSE(Input::KeyPressed()); // the release
    EXPECT_FALSE(Input::KeyPressed());
    EXPECT_FALSE(Input::KeyReleased()); // the press
    EXPECT_FALSE(Input::KeyReleased()); // the character
    EXPECT_TRUE(Input::KeyReleased());
    EXPECT_FALSE(Input::KeyReleased());
}

// The key is still held when KeyPressed takes the press, and getKeyDown must still find it
// afterwards.
TEST_F(InputTest, GetKeyDownReadsTheQueueThatKeyPressedLeavesAlone) {
    xdotool("keydown b");
    ASSERT_TRUE(delivered(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_B));
    EXPECT_TRUE(Input::KeyPressed());
    EXPECT_EQ(Input::getKeyDown(), ALLEGRO_KEY_B);
    xdotool("keyup b");
    EXPECT_EQ(Input::getKeyUp(), ALLEGRO_KEY_B);
}

// The queue holds C down, C char, C up, D down, D char and D up. getKeyUp skips two events to
// return C, getKeyDown takes D down, and getKeyUp skips D char. Nothing is left for KeyReleased.
TEST_F(InputTest, KeyReadersShareOneQueueAndSkipWhatTheyDoNotSeek) {
    xdotool("key c key d");
    ASSERT_TRUE(delivered(ALLEGRO_EVENT_KEY_UP, ALLEGRO_KEY_D));
    EXPECT_EQ(Input::getKeyUp(), ALLEGRO_KEY_C);
    EXPECT_EQ(Input::getKeyDown(), ALLEGRO_KEY_D);
    EXPECT_EQ(Input::getKeyUp(), ALLEGRO_KEY_D);
    EXPECT_FALSE(Input::KeyReleased());
}

// Only the move has to be delivered, because getMousePosition reads the state and no queue.
TEST_F(InputTest, MousePositionIsReadFromTheCurrentState) {
    xdotool(moveTo(30, 40));
    ASSERT_TRUE(movedTo(30, 40));
    const Point position = Input::getMousePosition();
    EXPECT_EQ(position.x, 30);
    EXPECT_EQ(position.y, 40);
}

// getMouseDx takes the first move, 50 − 30 = 20, and getMouseDy takes the second, 65 − 45 = 20.
// That leaves nothing for mouseMoved.
TEST_F(InputTest, EachMouseReaderTakesAnEventOfItsOwn) {
    xdotool(moveTo(30, 40));
    ASSERT_TRUE(movedTo(30, 40));
    ASSERT_TRUE(Input::activateKeyboardEvents()); // fresh queues, past that first move
    xdotool(moveTo(50, 45) + moveTo(60, 65));
    ASSERT_TRUE(movedTo(60, 65));
    EXPECT_EQ(Input::getMouseDx(), 20);
    EXPECT_EQ(Input::getMouseDy(), 20);
    EXPECT_FALSE(Input::mouseMoved());
}

// There are 2001 moves. After bounding, the loop takes maxQueuedEvents − 1 of them, and getMouseDx
// reads the last kept one. That gives 80 only if the newest were kept and kept in order.
TEST_F(InputTest, BoundingKeepsTheNewestEventsInOrder) {
    std::string moves;
    for (int i = 0; i < 1000; ++i)
        moves += moveTo(10, 10) + moveTo(20, 20);
    xdotool(moves + moveTo(100, 80));
    ASSERT_TRUE(movedTo(100, 80));
    Input::boundQueues();
    for (std::size_t kept = 1; kept < Input::maxQueuedEvents; ++kept)
        ASSERT_TRUE(Input::mouseMoved()) << kept;
    EXPECT_EQ(Input::getMouseDx(), 80); // the last move, from (20, 20)
    EXPECT_FALSE(Input::mouseMoved());
}

// The queues hold few events when they are bounded, so every reader still returns what it would
// have without bounding.
TEST_F(InputTest, BoundingChangesNothingThatTheReadersReturn) {
    xdotool("key e");
    ASSERT_TRUE(delivered(ALLEGRO_EVENT_KEY_UP, ALLEGRO_KEY_E));
    Input::boundQueues();
    xdotool("key f");
    ASSERT_TRUE(delivered(ALLEGRO_EVENT_KEY_UP, ALLEGRO_KEY_F));
    EXPECT_TRUE(Input::KeyPressed());
    EXPECT_EQ(Input::getKeyUp(), ALLEGRO_KEY_E);
    EXPECT_EQ(Input::getKeyDown(), ALLEGRO_KEY_F);
    EXPECT_FALSE(Input::KeyPressed());
    EXPECT_FALSE(Input::KeyPressed());
    EXPECT_TRUE(Input::KeyPressed());
    EXPECT_EQ(Input::getKeyUp(), ALLEGRO_KEY_F);
    EXPECT_FALSE(Input::KeyReleased());
}

} // namespace

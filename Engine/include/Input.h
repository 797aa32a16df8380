#pragma once

#include <cstddef>
#include <cstdint>

#include "Point.h"

// Keyboard and mouse reading over event queues of its own, apart from the main loop's.
class Input {
public:
    Input() {}
    virtual ~Input() {}

    // The most events each queue keeps; boundQueues drops the oldest beyond it.
    static constexpr std::size_t maxQueuedEvents = 256;

    // Installs the keyboard and makes fresh queues; false when either fails.
    static bool activateKeyboardEvents();
    // Nothing in the game reads the queues: the main loop calls this once a frame so that a
    // long session does not pile up every key and mouse event of the run.
    static void boundQueues();

    static bool KeyPressed();
    static bool KeyReleased();
    static std::int32_t getKeyDown();
    static std::int32_t getKeyUp();
    static Point getMousePosition();
    static float getMouseDx();
    static float getMouseDy();
    static bool mouseMoved();
};

#pragma once

#include <cstdint>

// The engine's one reading of the wall clock, in microseconds since the epoch.
// Tests may pin it to a value of their own; the game always runs on the real clock.
class Clock {
public:
    Clock() = delete;

    static std::int64_t now();

    static void set(std::int64_t microseconds);
    static void advance(std::int64_t microseconds);
    static void useSystemClock();

private:
    static bool pinned;             // whether now() returns pinnedTime instead of the wall clock
    static std::int64_t pinnedTime; // the pinned reading, in microseconds
};

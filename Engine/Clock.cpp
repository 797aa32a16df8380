/*
 * A microsecond clock that reads the system clock until set or advance pins it; while pinned, now
 * returns the pinned time until useSystemClock releases it.
 */
#include "Clock.h"

#include <chrono>

bool Clock::pinned = false;
std::int64_t Clock::pinnedTime = 0;

std::int64_t Clock::now() {
    if (pinned)
        return pinnedTime;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::set(std::int64_t microseconds) {
    pinned = true;
    pinnedTime = microseconds;
}

void Clock::advance(std::int64_t microseconds) {
    set(now() + microseconds);
}

void Clock::useSystemClock() {
    pinned = false;
}

#pragma once

#include <chrono>

// Nanoseconds that one call of work takes on the steady clock.
template <typename Work> double nanosecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count();
}

#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Figures.h"

// Nanoseconds that one call of work takes on the steady clock.
template <typename Work> double nanosecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(end - start).count();
}

// Times the engine's way and the hand-written way in turns within each iteration, alternating
// which goes first, so that both meet the same machine; records the median ratio engine/raw.
template <typename Engine, typename Hand>
void compareSideBySide(benchmark::State& state, Engine&& engine, Hand&& hand,
                       const std::string& figure, double aim) {
    std::vector<double> ratios;
    double engineTotal = 0, rawTotal = 0;
    for (auto _ : state) {
        double engineTime, rawTime;
        if (ratios.size() % 2 == 0) {
            engineTime = nanosecondsOf(engine);
            rawTime = nanosecondsOf(hand);
        } else {
            rawTime = nanosecondsOf(hand);
            engineTime = nanosecondsOf(engine);
        }
        ratios.push_back(engineTime / rawTime);
        engineTotal += engineTime;
        rawTotal += rawTime;
    }
    const double n = static_cast<double>(ratios.size());
    const double ratio = figures::median(ratios);
    state.counters["engine_us"] = engineTotal / n / 1e3;
    state.counters["raw_us"] = rawTotal / n / 1e3;
    state.counters["ratio"] = ratio;
    figures::record(figure, ratio, "engine/raw", aim);
}

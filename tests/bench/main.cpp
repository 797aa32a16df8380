#include <benchmark/benchmark.h>

#include <iostream>

#include "Figures.h"
#include "Headless.h"

// Runs from the build directory, where the game's images are.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!headless::start()) {
        std::cerr << "benchmarks: could not start Allegro" << std::endl;
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    figures::print(std::cout);
    return 0;
}

#pragma once

#include <ostream>
#include <string>
#include <vector>

// The figures the benchmarks measure, gathered as they run and printed once all have run.
// A figure that misses its aim is reported, not failed: these are measurements.
namespace figures {

// How a figure should stand to its aim.
enum class Aim { AtMost, Below };

// Keeps a figure under its name; a later run of the same benchmark replaces it.
void record(const std::string& name, double value, const std::string& unit, double aim,
            Aim kind = Aim::AtMost);
// One line per figure: name, value, aim, PASS or MISS.
void print(std::ostream& out);
// The middle of the samples, which shrugs off the odd slow one of a noisy machine.
double median(std::vector<double> samples);

} // namespace figures

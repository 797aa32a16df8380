/*
 * Keeps benchmark figures in one map keyed by name, so print lists them in name order and
 * recording a name again replaces it. met decides PASS or MISS: Below needs the value strictly
 * under the aim, AtMost also allows equality, so a value of 5 against an aim of 5 passes as AtMost
 * and misses as Below.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace figures {

namespace {

struct Figure {
    double value; // the measurement
    std::string unit;
    double aim; // the bound the value should keep to
    Aim kind;   // whether the bound itself is allowed
};

bool met(const Figure& figure) {
    return figure.kind == Aim::Below ? figure.value < figure.aim : figure.value <= figure.aim;
}

std::map<std::string, Figure>& recorded() {
    // Built on first use, whatever order the benchmarks run in.
    static std::map<std::string, Figure> figures;
    return figures;
}

} // namespace

void record(const std::string& name, double value, const std::string& unit, double aim, Aim kind) {
    recorded()[name] = Figure{value, unit, aim, kind};
}

void print(std::ostream& out) {
    for (const auto& [name, figure] : recorded()) {
        // snprintf cuts a longer line at 159 characters.
        char line[160];
        std::snprintf(line, sizeof line, "figure %-20s %8.3f %-10s aim %s %.2f  %s", name.c_str(),
                      figure.value, figure.unit.c_str(),
                      figure.kind == Aim::Below ? "<" : "<=", figure.aim,
                      met(figure) ? "PASS" : "MISS");
        out << line << '\n';
    }
}

double median(std::vector<double> samples) {
    if (samples.empty())
        return 0;
    // With an even count this is the upper middle: for 4 samples, index 2, the third smallest.
    const auto middle = samples.begin() + static_cast<long>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

} // namespace figures

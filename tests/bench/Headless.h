#pragma once

#include <iostream>
#include <streambuf>

#include "Redirect.h"

// What the benchmarks and the soak share: Allegro without a display, the resident memory, and a
// silenced standard output.
namespace headless {

// Starts Allegro with every new bitmap in memory; false when Allegro cannot start.
bool start();
// The resident set size of this process, in bytes, once freed memory has gone back.
long residentBytes();

// A stream buffer that drops everything written to it.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Standard output dropped while it lives.
class Silence {
public:
    Silence() = default;

private:
    NullBuffer sink;                     // where the output goes
    Redirect redirect{std::cout, &sink}; // std::cout pointed at sink
};

} // namespace headless

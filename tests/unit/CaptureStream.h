#pragma once

#include <ostream>
#include <sstream>
#include <string>

// Collects what is written to a standard stream while it lives, then puts the stream back.
class CaptureStream {
public:
    explicit CaptureStream(std::ostream& stream)
        : target(stream), saved(stream.rdbuf(text.rdbuf())) {}
    CaptureStream(const CaptureStream&) = delete;
    CaptureStream& operator=(const CaptureStream&) = delete;
    ~CaptureStream() { target.rdbuf(saved); }

    std::string str() const { return text.str(); }

private:
    std::ostringstream text; // what was written so far
    std::ostream& target;    // the captured stream
    std::streambuf* saved;   // the stream's own buffer, restored at the end
};

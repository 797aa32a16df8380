#pragma once

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Redirect.h"

// Collects what is written to a standard stream while it lives, then puts the stream back.
class CaptureStream {
public:
    explicit CaptureStream(std::ostream& stream) : redirect(stream, &text) {}

    std::string str() const { return text.str(); }
    // The length of the text at each flush of the stream, oldest first.
    const std::vector<std::size_t>& flushes() const { return text.flushedAt; }

private:
    // The text written so far, with its length noted at each flush.
    struct Text : std::stringbuf {
        int sync() override {
            flushedAt.push_back(str().size());
            return 0;
        }

        std::vector<std::size_t> flushedAt; // text length at each flush
    };

    Text text;         // what was written so far
    Redirect redirect; // the stream pointed at text
};

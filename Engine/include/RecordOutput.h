#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>

// The game's record on standard output: while it lives, a stream writes through it straight to
// the standard output's number. A write that fails is said once on standard error, unless the
// reader has gone, which is a normal end for a reader such as `head`; the game plays on either
// way.
class RecordOutput : public std::streambuf {
public:
    explicit RecordOutput(std::ostream& stream);
    RecordOutput(const RecordOutput&) = delete;
    RecordOutput& operator=(const RecordOutput&) = delete;
    // Writes what is left and gives the stream its own buffer back.
    ~RecordOutput() override;

protected:
    int overflow(int character) override;
    int sync() override;

private:
    // Writes the buffered bytes; what cannot be written is dropped.
    void writeOut();
    // Says on standard error, the first time only, why a write failed.
    void report(int error);

    static constexpr std::size_t size = 4096;
    std::ostream& stream;     // the stream that writes through this buffer
    std::streambuf* previous; // the stream's own buffer, given back at the end
    char buffer[size];        // the bytes not yet written
    bool reported{false};     // whether a failed write has been said
};

/*
 * Captures a stream's output in a fixed buffer inside this object and writes it straight to the
 * standard output descriptor with write(). The buffer is written on overflow, on sync and on
 * destruction. The constructor installs this object as the stream's buffer and the destructor puts
 * the previous one back. Every write failure except EPIPE is reported once on standard error.
 */
#include "RecordOutput.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <unistd.h>

RecordOutput::RecordOutput(std::ostream& stream) : stream(stream), previous(stream.rdbuf()) {
    setp(buffer, buffer + size);
    stream.rdbuf(this);
}

RecordOutput::~RecordOutput() {
    writeOut();
    stream.rdbuf(previous);
}

int RecordOutput::overflow(int character) {
    writeOut();
    if (character != traits_type::eof()) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int RecordOutput::sync() {
    writeOut();
    return 0;
}

void RecordOutput::writeOut() {
    const char* next = pbase();
    while (next < pptr()) {
        // A short write advances next and loops on the rest; an interrupted call is retried.
        const ssize_t written = write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0) {
            next += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            // A write that returns 0 has no errno to give, so it is reported as EIO.
            report(written < 0 ? errno : EIO);
            break;
        }
    }
    // The buffer is emptied even after a failed write, so bytes not yet written are dropped.
    setp(buffer, buffer + size);
}

void RecordOutput::report(int error) {
    if (error == EPIPE || reported)
        return;
    reported = true;
    std::cerr << "painting-game: could not write the game's record: " << std::strerror(error)
              << std::endl;
}

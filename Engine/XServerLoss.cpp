#include "XServerLoss.h"

#include <atomic>

#include <unistd.h>

#include <X11/Xlib.h>

namespace {

// Ends the process without exit handlers; a second thread that meets the loss waits for it.
int leave(Display*) {
    static std::atomic_flag leaving = ATOMIC_FLAG_INIT;
    if (!leaving.test_and_set()) {
        static const char line[] = "painting-game: lost the connection to the X server\n";
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line, sizeof line - 1);
        _exit(1);
    }
    while (true)
        pause();
}

} // namespace

void XServerLoss::install() {
    XSetIOErrorHandler(leave);
}

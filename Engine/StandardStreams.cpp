#include "StandardStreams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

void StandardStreams::openClosed() {
    for (int number = STDIN_FILENO; number <= STDERR_FILENO; ++number) {
        if (fcntl(number, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = open("/dev/null", number == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // The lowest free number comes back, which is this one unless a lower one is still
        // closed because /dev/null could not be opened for it.
        if (opened > number) {
            dup2(opened, number);
            close(opened);
        }
    }
}

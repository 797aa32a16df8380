#pragma once

// Standard input, output and error as the game needs them: three numbers of their own.
class StandardStreams {
public:
    StandardStreams() = delete;

    // Opens /dev/null on each of the three that is closed, input for reading and the other two
    // for writing. Called before anything opens a file: a closed number would otherwise go to
    // the first file opened, the X connection among them, and the record or an error line would
    // be written into it.
    static void openClosed();
};

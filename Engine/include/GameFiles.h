#pragma once

// Where the game reads its images and fonts: the working directory when it holds them,
// otherwise the executable's own directory, beside which the build puts them.
class GameFiles {
public:
    GameFiles() = delete;

    // Makes a directory that holds the game's files the working directory. When neither does,
    // names on standard error the file missing from each place looked in and returns false.
    static bool enter();
};

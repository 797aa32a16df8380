#pragma once

#include <optional>
#include <string>
#include <vector>

#include "RunningScreen.h"

// One picture of the paint screen as it is first drawn: its file and its top-left corner.
struct Picture {
    std::string path; // the image file, relative to the build directory
    float x;          // left edge on the screen
    float y;          // top edge on the screen
};

// The paint screen's 28 pictures in its drawing order, before anything has moved.
std::vector<Picture> paintScreenPictures();

// The paint screen running on a pinned clock, built silently over correct lists of its own.
class PaintScreen {
public:
    PaintScreen();
    PaintScreen(const PaintScreen&) = delete;
    PaintScreen& operator=(const PaintScreen&) = delete;
    // Presses the finish button, which frees the correct lists, drops the end screen it opens
    // and frees the clock.
    ~PaintScreen();

private:
    std::optional<RunningScreen> running; // the paint screen, then the end screen
};

#pragma once

#include <string>
#include <vector>

#include "Jogadas.h"
#include "TelaJogo.h"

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
    // Switches to an empty scene, which deletes the paint screen, and frees the clock.
    ~PaintScreen();

private:
    Jogadas correct[3];      // the three cars' correct lists, all "Black"
    TelaJogo* tela{nullptr}; // the running paint screen; deleted by the switch away
};

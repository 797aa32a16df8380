#pragma once

// The one RGB value of every colour a car part can show. The swatches, the car layers and
// the tests that read colours back from the screen all take their values from here, so a
// colour is the same RGB in every image. The values are far apart in RGB so that a pixel is
// never nearer to another colour's value than to its own.
struct PaletteColor {
    const char* name;    // the colour's name, as it goes into image file names
    unsigned char red;   // red channel, 0 to 255
    unsigned char green; // green channel, 0 to 255
    unsigned char blue;  // blue channel, 0 to 255
};

// The eight colours the player can pick, numbered as the random deal draws them.
inline constexpr PaletteColor paletteColors[8] = {
    {"White", 255, 255, 255}, {"Red", 215, 0, 0},      {"Orange", 255, 128, 0},
    {"Yellow", 255, 240, 0},  {"Green", 0, 170, 0},    {"Blue", 0, 60, 230},
    {"Purple", 130, 0, 200},  {"Pink", 255, 110, 200},
};

// The colour of an unpainted part.
inline constexpr PaletteColor unpaintedColor = {"Black", 20, 20, 20};

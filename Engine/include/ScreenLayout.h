#pragma once

// Where the four screens put what the player sees and presses, in window pixels (origin at the
// window's top-left corner, y down). The screens, the image generator and the tests all read
// these, so that a place or a size changes in one spot only.

// A place on the screen or a motion across it.
struct ScreenPoint {
    float x; // pixels to the right
    float y; // pixels down
};

// The one window.
inline constexpr int windowWidth = 1200;
inline constexpr int windowHeight = 700;

// Every button image is this size; the buttons below stand clear of each other and of the cars.
inline constexpr int buttonWidth = 180;
inline constexpr int buttonHeight = 64;

// The start menu's and the end screen's buttons stand at the same places.
inline constexpr ScreenPoint playButtonPlace = {400, 15};
inline constexpr ScreenPoint exitButtonPlace = {600, 15};
// The memorise screen's continue button and the paint screen's finish button.
inline constexpr ScreenPoint continueButtonPlace = {800, 15};
inline constexpr ScreenPoint finishButtonPlace = {500, 15};

// The start menu's title and the end screen's board with its result text on it.
inline constexpr ScreenPoint menuTitlePlace = {300, 300};
inline constexpr ScreenPoint boardPlace = {110, 250};
inline constexpr ScreenPoint resultTextPlace = {200, 310};
// The memorise screen's text holder, which shows nothing: it is never given a drawable.
inline constexpr ScreenPoint memoriseTextPlace = {500, 0};

// Where cars 1 to 3 stand, left to right: still on the memorise screen, drifting from these
// places on the paint screen.
inline constexpr ScreenPoint memoriseCarPlaces[3] = {{10, 350}, {370, 380}, {750, 280}};
inline constexpr ScreenPoint paintCarPlaces[3] = {{100, 70}, {500, 70}, {900, 70}};
// How fast every layer of a paint-screen car drifts, in pixels per second.
inline constexpr ScreenPoint carDrift = {-20, 20};

// A car's layers from bottom to top, on both car screens.
inline constexpr int carLayerCount = 6;
inline constexpr const char* carLayers[carLayerCount] = {"Pneu",    "Toldo",  "Banco",
                                                         "Lataria", "Frente", "Parachoque"};

// The paint screen's palette: two columns of four square swatches in the top-left corner.
inline constexpr float swatchSize = 50;
struct SwatchPlace {
    const char* colour; // the colour the swatch selects
    ScreenPoint place;  // its top-left corner
};
inline constexpr SwatchPlace swatchPlaces[8] = {
    {"White", {0, 0}}, {"Blue", {50, 0}},     {"Yellow", {0, 50}}, {"Orange", {50, 50}},
    {"Red", {0, 100}}, {"Purple", {50, 100}}, {"Green", {0, 150}}, {"Pink", {50, 150}},
};

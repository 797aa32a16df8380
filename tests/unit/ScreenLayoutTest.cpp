/*
 * Checks every layout constant against a number written out in the test, so a moved button, car or
 * swatch fails here and is named.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenLayout.h"

namespace {

// The places and sizes the design fixes, each stated here once; the screens, the images and
// the other tests take them from the layout.
TEST(ScreenLayout, HoldsThePlacesAndSizesOfTheDesign) {
    EXPECT_EQ(windowWidth, 1200);
    EXPECT_EQ(windowHeight, 700);
    EXPECT_EQ(swatchSize, 50);
    const struct {
        const char* what;
        ScreenPoint place;
        ScreenPoint expected;
    } places[] = {
        {"play button", playButtonPlace, {400, 15}},
        {"quit button", exitButtonPlace, {600, 15}},
        {"continue button", continueButtonPlace, {800, 15}},
        {"finish button", finishButtonPlace, {500, 15}},
        {"menu title", menuTitlePlace, {300, 300}},
        {"board", boardPlace, {110, 250}},
        {"result text", resultTextPlace, {200, 310}},
        {"memorise text", memoriseTextPlace, {500, 0}},
        {"memorise car 1", memoriseCarPlaces[0], {10, 350}},
        {"memorise car 2", memoriseCarPlaces[1], {370, 380}},
        {"memorise car 3", memoriseCarPlaces[2], {750, 280}},
        {"paint car 1", paintCarPlaces[0], {100, 70}},
        {"paint car 2", paintCarPlaces[1], {500, 70}},
        {"paint car 3", paintCarPlaces[2], {900, 70}},
        {"drift per second", carDrift, {-20, 20}},
    };
    // Each message carries the entry's name, so a failing coordinate shows which place moved.
    for (const auto& p : places) {
        EXPECT_EQ(p.place.x, p.expected.x) << p.what;
        EXPECT_EQ(p.place.y, p.expected.y) << p.what;
    }
    // The layer names must match in count and order, not only as a set.
    EXPECT_EQ(
        std::vector<std::string>(std::begin(carLayers), std::end(carLayers)),
        (std::vector<std::string>{"Pneu", "Toldo", "Banco", "Lataria", "Frente", "Parachoque"}));
    std::vector<std::string> swatches;
    // Each swatch becomes text such as "Blue 50,0", so one comparison shows the whole grid: two
    // columns of 50-pixel squares, placed row by row.
    for (const SwatchPlace& swatch : swatchPlaces)
        swatches.push_back(std::string(swatch.colour) + " " + std::to_string(int(swatch.place.x)) +
                           "," + std::to_string(int(swatch.place.y)));
    EXPECT_EQ(swatches, (std::vector<std::string>{"White 0,0", "Blue 50,0", "Yellow 0,50",
                                                  "Orange 50,50", "Red 0,100", "Purple 50,100",
                                                  "Green 0,150", "Pink 50,150"}));
}

} // namespace

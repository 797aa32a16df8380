#include "PaintScreen.h"

#include "Clock.h"
#include "HandInput.h"
#include "Headless.h"
#include "Jogadas.h"
#include "Parts.h"
#include "ScreenLayout.h"
#include "TelaJogo.h"

std::vector<Picture> paintScreenPictures() {
    std::vector<Picture> pictures{{"images/road.png", 0, 0}};
    for (const ScreenPoint& car : paintCarPlaces)
        for (const std::string layer : carLayers)
            pictures.push_back(
                {layer == "Toldo" ? Parts::awningImage : Parts::imagePath(layer, "Black"), car.x,
                 car.y});
    for (const SwatchPlace& swatch : swatchPlaces)
        pictures.push_back({std::string("images/Paleta/") + swatch.colour + ".png", swatch.place.x,
                            swatch.place.y});
    pictures.push_back({"images/Feito.jpg", finishButtonPlace.x, finishButtonPlace.y});
    return pictures;
}

PaintScreen::PaintScreen() {
    Clock::set(5'000'000'000);
    headless::Silence silence; // the screen prints the correct lists as it opens
    // The finish button adopts the lists and frees them once it has scored them.
    running.emplace(new TelaJogo(new Jogadas, new Jogadas, new Jogadas));
}

PaintScreen::~PaintScreen() {
    {
        headless::Silence silence; // the scores and the total
        hand::click(hand::buttonCentre(finishButtonPlace));
    }
    running.reset();
    Clock::useSystemClock();
}

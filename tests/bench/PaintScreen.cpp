#include "PaintScreen.h"

#include "Clock.h"
#include "GameManager.h"
#include "Headless.h"
#include "Parts.h"

namespace {

Scene idle; // runs once a paint screen is dropped, so that the next one can drop it in turn

} // namespace

std::vector<Picture> paintScreenPictures() {
    std::vector<Picture> pictures{{"images/road.png", 0, 0}};
    const std::string layers[6] = {"Pneu", "Toldo", "Banco", "Lataria", "Frente", "Parachoque"};
    for (float x : {100.0f, 500.0f, 900.0f})
        for (const std::string& layer : layers)
            pictures.push_back(
                {layer == "Toldo" ? Parts::awningImage : Parts::imagePath(layer, "Black"), x, 70});
    const char* swatches[8] = {"White", "Blue",   "Yellow", "Orange",
                               "Red",   "Purple", "Green",  "Pink"};
    for (int k = 0; k < 8; ++k)
        pictures.push_back({std::string("images/Paleta/") + swatches[k] + ".png",
                            static_cast<float>(50 * (k % 2)), static_cast<float>(50 * (k / 2))});
    pictures.push_back({"images/Feito.jpg", 500, 15});
    return pictures;
}

PaintScreen::PaintScreen() {
    Clock::set(5'000'000'000);
    {
        headless::Silence silence; // the screen prints the correct lists as it opens
        tela = new TelaJogo(&correct[0], &correct[1], &correct[2]);
    }
    GameManager::setRunningScene(tela, 0);
}

PaintScreen::~PaintScreen() {
    GameManager::setRunningScene(&idle, 1);
    Clock::useSystemClock();
}

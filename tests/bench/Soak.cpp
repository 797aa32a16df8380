#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <allegro5/allegro.h>

#include "Clock.h"
#include "GameManager.h"
#include "HandInput.h"
#include "Headless.h"
#include "MenuInicial.h"
#include "Redirect.h"
#include "RunningScreen.h"
#include "ScreenLayout.h"

// Whole games played through the engine with hand-built mouse events, headless, to show that a
// game leaves nothing behind: the resident size after the last game stays within a bound of
// the size after the first.

namespace {

const ScreenPoint play = hand::buttonCentre(playButtonPlace); // on the menu and the end screen
const ScreenPoint finish = hand::buttonCentre(finishButtonPlace);
const ScreenPoint proceed = hand::buttonCentre(continueButtonPlace);

using hand::click;

bool pickColour(const std::string& colour) {
    const ScreenPoint swatch = hand::swatchCentre(colour);
    if (swatch.x < 0)
        return false;
    click(swatch);
    return true;
}

bool paintPart(int car, const std::string& part) {
    const ScreenPoint local = hand::partPoint(part);
    if (local.x < 0)
        return false;
    click(paintCarPlaces[car].x + local.x, paintCarPlaces[car].y + local.y);
    return true;
}

// Paints every part of the three cars in the colours the paint screen printed as it opened.
bool paintAsPrinted(const std::string& opening) {
    static const std::regex line("Parte: (\\w+) Cor: (\\w+)\n");
    int entry = 0;
    for (std::sregex_iterator at(opening.begin(), opening.end(), line), end; at != end;
         ++at, ++entry)
        if (entry >= 15 || !pickColour((*at)[2].str()) || !paintPart(entry / 5, (*at)[1].str()))
            return false;
    return entry == 15;
}

bool fail(int game, const char* what) {
    std::cerr << "game-soak: game " << game << ": " << what << std::endl;
    return false;
}

// One game from the play button to the end screen, painted to the full score.
bool playGame(int game, std::ostringstream& out) {
    click(play);
    GameManager::updateAll();
    out.str("");
    click(proceed);
    GameManager::updateAll();
    if (!paintAsPrinted(out.str()))
        return fail(game, "the paint screen did not open with three correct lists");
    GameManager::updateAll();
    out.str("");
    click(finish);
    GameManager::updateAll();
    const std::string scores = "500\n500\n500\n1500";
    const std::string text = out.str();
    if (text.size() < scores.size() ||
        text.compare(text.size() - scores.size(), scores.size(), scores) != 0)
        return fail(game, "the end screen did not show 1500 points");
    return true;
}

double mebibytes(long bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

} // namespace

// Arguments: how many games (100) and how many KiB the resident size may grow (2048).
int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 100;
    const long boundKiB = argc > 2 ? std::atol(argv[2]) : 2048;
    if (games < 1 || boundKiB < 0 || !headless::start()) {
        std::cerr << "game-soak: usage: game-soak [games] [growth bound in KiB]" << std::endl;
        return 2;
    }
    // Every frame is drawn, into a corner: clipping keeps the drawing cheap, and drawing
    // allocates nothing that a larger target would show.
    ALLEGRO_BITMAP* frame = al_create_bitmap(8, 8);
    al_set_target_bitmap(frame);
    Clock::set(5'000'000'000); // nothing drifts away from the points pressed
    long afterFirst = 0, afterLast = 0;
    bool played = true;
    {
        // The game's own lines, kept for one step at a time.
        std::ostringstream out;
        Redirect quiet(std::cout, out.rdbuf());
        RunningScreen running(new MenuInicial); // whichever screen runs at the end is dropped
        GameManager::updateAll();
        for (int game = 1; played && game <= games; ++game) {
            played = playGame(game, out);
            if (game == 1)
                afterFirst = headless::residentBytes();
        }
        afterLast = headless::residentBytes();
    }
    al_set_target_bitmap(nullptr);
    al_destroy_bitmap(frame);
    if (!played)
        return 1;
    const long growth = afterLast - afterFirst;
    const bool flat = growth <= boundKiB * 1024;
    std::printf("soak: %d games; resident %.2f MiB after game 1, %.2f MiB after game %d; "
                "growth %ld KiB, bound %ld KiB  %s\n",
                games, mebibytes(afterFirst), mebibytes(afterLast), games, growth / 1024, boundKiB,
                flat ? "PASS" : "FAIL");
    return flat ? 0 : 1;
}

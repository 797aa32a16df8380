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

// Whole games played through the engine with hand-built mouse events, headless, to show that a
// game leaves nothing behind: the resident size after the last game stays within a bound of
// the size after the first.

namespace {

Scene idle; // runs at the end, so that the last screen can be dropped

const int play[2] = {490, 47};    // the play button, on the menu and on the end screen
const int finish[2] = {590, 47};  // the paint screen's finish button
const int proceed[2] = {890, 47}; // the memorise screen's continue button

// The palette's colours by place: two columns of 50 by 50 swatches from the top left.
const char* const swatches[8] = {"White", "Blue",   "Yellow", "Orange",
                                 "Red",   "Purple", "Green",  "Pink"};

void click(const int point[2]) {
    hand::click(point[0], point[1]);
}

bool pickColour(const std::string& colour) {
    for (int k = 0; k < 8; ++k)
        if (colour == swatches[k]) {
            hand::click(50 * (k % 2) + 25, 50 * (k / 2) + 25);
            return true;
        }
    return false;
}

bool paintPart(int car, const std::string& part) {
    for (const auto& point : hand::partPoints)
        if (part == point.part) {
            hand::click(100 + 400 * car + point.x, 70 + point.y);
            return true;
        }
    return false;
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
        headless::Redirect quiet(std::cout, out.rdbuf());
        GameManager::setRunningScene(new MenuInicial, 0);
        GameManager::updateAll();
        for (int game = 1; played && game <= games; ++game) {
            played = playGame(game, out);
            if (game == 1)
                afterFirst = headless::residentBytes();
        }
        afterLast = headless::residentBytes();
        GameManager::setRunningScene(&idle, 1);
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

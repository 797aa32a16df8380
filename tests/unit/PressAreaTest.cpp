#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "CaptureStream.h"
#include "EndScene.h"
#include "HandInput.h"
#include "Jogadas.h"
#include "MenuInicial.h"
#include "PaintingScene.h"
#include "RunningScreen.h"
#include "ScreenLayout.h"
#include "TelaJogo.h"

namespace {

// The sizes the pictures are drawn at, stated here rather than read from the layout or the
// objects, so that a hit area built from a wrong size cannot agree with itself.
constexpr float buttonW = 180;
constexpr float buttonH = 64;
constexpr float swatchSide = 50;

// Something the player presses, where it stands and how big it is drawn.
struct Target {
    std::string name;   // what the player sees, for the failure messages
    ScreenPoint place;  // its top-left corner
    float width;        // how wide it is drawn
    float height;       // how high it is drawn
    std::string writes; // how the record ends after its press; empty for a quit button
};

// A screen built once, whose targets are each pressed in a child forked from this process.
struct Screen {
    std::function<Scene*()> build; // makes the screen with new
    std::vector<Target> targets;   // what it offers to press
    std::function<void()> leave;   // frees what the screen holds but does not own
};

// One pixel inside each corner and inside the middle of each edge.
std::vector<ScreenPoint> inside(const Target& t) {
    const float x = t.place.x, y = t.place.y, w = t.width, h = t.height;
    return {{x + 1, y + 1},     {x + w - 1, y + 1},     {x + 1, y + h - 1}, {x + w - 1, y + h - 1},
            {x + w / 2, y + 1}, {x + w / 2, y + h - 1}, {x + 1, y + h / 2}, {x + w - 1, y + h / 2}};
}

// One pixel outside the middle of each edge, and the middles of the left and top edges: a hit
// polygon leaves its edges out, and the right and bottom ones lie at x + w and y + h.
std::vector<ScreenPoint> outside(const Target& t) {
    const float x = t.place.x, y = t.place.y, w = t.width, h = t.height;
    return {{x - 1, y + h / 2}, {x + w, y + h / 2}, {x + w / 2, y - 1},
            {x + w / 2, y + h}, {x, y + h / 2},     {x + w / 2, y}};
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// In the forked child: presses at the point and leaves with 0 when the target took the press,
// 2 when it did not. A quit button takes it by ending the program itself, with status 0.
[[noreturn]] void pressAt(const Target& target, ScreenPoint at) {
    CaptureStream out(std::cout);
    hand::click(at);
    const bool took = !target.writes.empty() && endsWith(out.str(), target.writes);
    std::_Exit(took ? 0 : 2);
}

void expectPress(const Target& target, ScreenPoint at, bool takes) {
    EXPECT_EXIT(pressAt(target, at), testing::ExitedWithCode(takes ? 0 : 2), "")
        << target.name << (takes ? " takes no press" : " takes a press") << " at (" << at.x << ", "
        << at.y << ")";
}

// A car's correct list with every part Red, which the unpainted cars score 0 against.
Jogadas* allRed() {
    auto* list = new Jogadas;
    for (const char* part : Jogadas::partNames)
        list->Replace(part, "Red");
    return list;
}

std::vector<Target> paintTargets() {
    std::vector<Target> targets = {
        {"paint screen's finish button", finishButtonPlace, buttonW, buttonH, "0\n0\n0\n0"}};
    for (const SwatchPlace& swatch : swatchPlaces)
        targets.push_back({std::string(swatch.colour) + " swatch", swatch.place, swatchSide,
                           swatchSide, std::string(swatch.colour) + "\n"});
    return targets;
}

TEST(PressAreaDeathTest, EveryButtonAndSwatchTakesPressesOverExactlyItsPicture) {
    // Forked without a new exec, each child inherits the screen built here; the flag goes back
    // when the test ends.
    GTEST_FLAG_SET(death_test_style, "fast");
    // A quit button's child ends through std::exit, where LeakSanitizer checks it: the screens
    // with quit buttons come before those holding correct lists, so that a leak left by those
    // is reported once, by this process, rather than as quit presses gone wrong.
    const Screen screens[] = {
        {[] { return new MenuInicial; },
         {{"start menu's play button", playButtonPlace, buttonW, buttonH, "Clicou no Jogar"},
          {"start menu's quit button", exitButtonPlace, buttonW, buttonH, ""}},
         [] {}},
        {[] { return new EndScene(100, 200, 300); },
         {{"end screen's play button", playButtonPlace, buttonW, buttonH, "Clicou no Jogar"},
          {"end screen's quit button", exitButtonPlace, buttonW, buttonH, ""}},
         [] {}},
        {[] { return new PaintingScene; },
         {{"memorise screen's continue button", continueButtonPlace, buttonW, buttonH,
           "Clicou no Button teste"}},
         [] { // the paint screen it opens frees the correct lists once finished
             hand::click(hand::buttonCentre(continueButtonPlace));
             hand::click(hand::buttonCentre(finishButtonPlace));
         }},
        {[] { return new TelaJogo(allRed(), allRed(), allRed()); }, paintTargets(),
         [] { hand::click(hand::buttonCentre(finishButtonPlace)); }},
    };
    for (const Screen& screen : screens) {
        const CaptureStream quiet(std::cout); // what the screens write as they are built and left
        const RunningScreen running(screen.build());
        for (const Target& target : screen.targets) {
            for (ScreenPoint at : inside(target))
                expectPress(target, at, true);
            for (ScreenPoint at : outside(target))
                expectPress(target, at, false);
        }
        screen.leave();
    }
}

} // namespace

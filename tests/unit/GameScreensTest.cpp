#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ButtonTest.h"
#include "CaptureStream.h"
#include "Clock.h"
#include "ColorManager.h"
#include "GameManager.h"
#include "HandInput.h"
#include "Jogadas.h"
#include "PaintingScene.h"
#include "PaletteColors.h"
#include "Recorders.h"
#include "TelaJogo.h"

namespace {

Scene idle; // runs between tests, so that each test's screens can be dropped

// The screens as the player meets them: real events through the dispatcher, one frame drawn
// into a window-sized memory bitmap. The wall clock is pinned, so nothing drifts.
class GameScreensTest : public testing::Test {
protected:
    void SetUp() override { Clock::set(5'000'000'000); }
    void TearDown() override {
        GameManager::setRunningScene(&idle, 1);
        Clock::useSystemClock();
    }

    static void click(int x, int y) { hand::click(x, y); }

    // The name of the palette colour at a pixel of the frame, or "" for none.
    static std::string colourAt(const Canvas& frame, int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(frame.at(x, y), &r, &g, &b);
        for (const PaletteColor& colour : paletteColors)
            if (colour.red == r && colour.green == g && colour.blue == b)
                return colour.name;
        if (r == unpaintedColor.red && g == unpaintedColor.green && b == unpaintedColor.blue)
            return unpaintedColor.name;
        return "";
    }

    // The part-colour lists in printed text, one string of five colours per list.
    static std::vector<std::string> printedLists(const std::string& text) {
        static const std::regex line("Parte: (\\w+) Cor: (\\w+)\n");
        std::vector<std::string> lists;
        int count = 0;
        for (std::sregex_iterator at(text.begin(), text.end(), line), end; at != end; ++at) {
            if (count++ % 5 == 0)
                lists.emplace_back();
            lists.back() += (*at)[2].str() + " ";
        }
        return lists;
    }
};

const int carX[] = {10, 370, 750}, carY[] = {350, 380, 280}; // the memorise screen's cars

// Which part a layer drawn alone shows: "Toldo" for the awning, which covers no part.
std::string partShownAlone(const Canvas& frame, int car) {
    std::string shown = "Toldo";
    for (const auto& point : hand::partPoints) {
        unsigned char r, g, b;
        al_unmap_rgb(frame.at(carX[car] + point.x, carY[car] + point.y), &r, &g, &b);
        if (r || g || b)
            shown = point.part;
    }
    return shown;
}

TEST_F(GameScreensTest, MemoriseScreenShowsTheColoursItHandsOn) {
    auto* memorise = new PaintingScene;
    GameManager::setRunningScene(memorise, 0);
    const std::list<Object*>& objects = *memorise->getObjectList();
    ASSERT_EQ(objects.size(), 21u);
    EXPECT_EQ(objects.front()->getWidth(), 1200);
    EXPECT_NE(dynamic_cast<ButtonTest*>(*std::next(objects.begin())), nullptr);
    EXPECT_EQ(objects.back()->getWidth(), 0);

    // Each car's layers follow the button, bottom to top; drawn alone, each shows its part.
    const char* const stack[6] = {"Pneu", "Toldo", "Banco", "Lataria", "Frente", "Parachoque"};
    auto layer = std::next(objects.begin(), 2);
    for (int car = 0; car < 3; ++car)
        for (const char* expected : stack) {
            Canvas alone(1200, 700, al_map_rgb(0, 0, 0));
            (*layer++)->update();
            EXPECT_EQ(partShownAlone(alone, car), expected) << "car " << car + 1;
        }

    Canvas frame(1200, 700, al_map_rgb(0, 0, 0));
    GameManager::updateAll();
    std::vector<std::string> shown(3);
    for (int car = 0; car < 3; ++car)
        for (const auto& point : hand::partPoints)
            shown[car] += colourAt(frame, carX[car] + point.x, carY[car] + point.y) + " ";

    CaptureStream out(std::cout);
    click(850, 45);
    const std::vector<std::string> handedOn = printedLists(out.str());
    ASSERT_EQ(handedOn.size(), 3u);
    EXPECT_EQ(handedOn, shown);
    for (const std::string& car : shown)
        EXPECT_EQ(car.find("Black"), std::string::npos) << car;
    EXPECT_NE(out.str().find("Clicou no Button teste"), std::string::npos);
    click(540, 45); // finish on the paint screen, which frees the correct lists
}

class PaintScreenTest : public GameScreensTest {
protected:
    void SetUp() override {
        GameScreensTest::SetUp();
        const char* colours[3][5] = {{"Red", "White", "Blue", "Green", "Pink"},
                                     {"Yellow", "Orange", "Purple", "Blue", "Red"},
                                     {"Pink", "Pink", "Green", "White", "Orange"}};
        for (int car = 0; car < 3; ++car) {
            correct[car] = new Jogadas;
            for (int p = 0; p < 5; ++p)
                correct[car]->InsereNoLugar(Jogadas::partNames[p], colours[car][p], p);
        }
        CaptureStream opening(std::cout);
        GameManager::setRunningScene(new TelaJogo(correct[0], correct[1], correct[2]), 0);
        openingText = opening.str();
    }

    // Presses the finish button, which frees the correct lists once it has scored them.
    std::string finish() {
        CaptureStream scoring(std::cout);
        click(540, 45);
        return scoring.str();
    }

    Jogadas* correct[3]{};   // freed by the finish button once scored
    std::string openingText; // what the screen printed when it opened
};

TEST_F(PaintScreenTest, OpensWithTheCorrectListsPrinted) {
    EXPECT_EQ(
        printedLists(openingText),
        (std::vector<std::string>{"Red White Blue Green Pink ", "Yellow Orange Purple Blue Red ",
                                  "Pink Pink Green White Orange "}));
    finish();
}

TEST_F(PaintScreenTest, SwatchBorderAndAwningTakeNoPress) {
    ColorManager::setColor("Green");
    CaptureStream out(std::cout);
    click(50, 25);             // the line between White and Blue
    click(100 + 200, 70 + 10); // car 1's awning, outside every polygon
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(ColorManager::getColor(), "Green");
    click(51, 25);
    EXPECT_EQ(out.str(), "Blue\n");
    finish();
}

TEST_F(PaintScreenTest, OnePressPaintsEveryPartUnderItAndScoringGoesCarByCar) {
    CaptureStream out(std::cout);
    click(75, 125);             // Purple
    click(500 + 180, 70 + 110); // car 2: inside both Lataria and Banco
    const std::vector<std::string> lists = printedLists(out.str());
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], "Purple Black Black Black Black ");
    EXPECT_EQ(lists[1], "Purple Black Black Purple Black ");
    click(500 + 224, 70 + 264); // car 2's Pneu, which is Purple there
    const std::string text = finish();
    EXPECT_EQ(printedLists(text).size(), 3u);
    EXPECT_EQ(text.substr(text.rfind(" Cor: ") + 6), "Orange\n0\n100\n0\n100");
}

} // namespace

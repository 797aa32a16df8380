#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "AllegroOwners.h"
#include "ButtonTest.h"
#include "Canvas.h"
#include "CaptureStream.h"
#include "Clock.h"
#include "ColorManager.h"
#include "EndScene.h"
#include "GameManager.h"
#include "HandInput.h"
#include "Jogadas.h"
#include "Label.h"
#include "PaintingScene.h"
#include "PaletteColors.h"
#include "Parts.h"
#include "RunningScreen.h"
#include "ScreenLayout.h"
#include "TelaJogo.h"

namespace {

using hand::click;

// A point of a car's layers on the screen, with the car's layers at place.
ScreenPoint onCar(ScreenPoint place, ScreenPoint local) {
    return {place.x + local.x, place.y + local.y};
}

// Where a paint-screen car's layers stand after they have drifted for a while.
ScreenPoint drifted(ScreenPoint place, float seconds) {
    return {place.x + seconds * carDrift.x, place.y + seconds * carDrift.y};
}

// The screens as the player meets them: real events through the dispatcher, one frame drawn
// into a window-sized memory bitmap. The wall clock is pinned, so nothing drifts.
class GameScreensTest : public testing::Test {
protected:
    void SetUp() override { Clock::set(5'000'000'000); }
    void TearDown() override {
        running.reset();
        Clock::useSystemClock();
    }

    // Runs the test's first screen; whichever screen runs at the end is dropped.
    void run(Scene* screen) { running.emplace(screen); }

    // The name of the palette colour at a pixel of the frame, or "" for none.
    static std::string colourAt(const Canvas& frame, ScreenPoint point) {
        unsigned char r, g, b;
        al_unmap_rgb(frame.at(static_cast<int>(point.x), static_cast<int>(point.y)), &r, &g, &b);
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
            if (count++ % Jogadas::Entries == 0)
                lists.emplace_back();
            lists.back() += (*at)[2].str() + " ";
        }
        return lists;
    }

private:
    std::optional<RunningScreen> running; // the screen under test, once it runs
};

// Which part a layer drawn alone shows: "Toldo" for the awning, which covers no part.
std::string partShownAlone(const Canvas& frame, ScreenPoint car) {
    std::string shown = "Toldo";
    for (const hand::PartPoint& point : hand::partPoints()) {
        unsigned char r, g, b;
        const ScreenPoint at = onCar(car, point.local);
        al_unmap_rgb(frame.at(static_cast<int>(at.x), static_cast<int>(at.y)), &r, &g, &b);
        if (r || g || b)
            shown = point.part;
    }
    return shown;
}

// Draws the 18 layers that start at layer one by one, each alone, and checks that every car
// stacks its six from bottom to top in the same order on both screens.
void expectCarsStacked(std::list<Object*>::const_iterator layer, const ScreenPoint cars[3]) {
    for (int car = 0; car < 3; ++car)
        for (const char* expected : carLayers) {
            Canvas alone(windowWidth, windowHeight, al_map_rgb(0, 0, 0));
            (*layer++)->update();
            EXPECT_EQ(partShownAlone(alone, cars[car]), expected) << "car " << car + 1;
        }
}

// Which pixels of a car's layers show anything, and their box, in layer pixels.
struct Coverage {
    std::vector<bool> covered; // row by row
    int width{0}, height{0};   // the size covered holds
    int left{0}, top{0};       // the top-left corner of the box of covered pixels
    bool at(int x, int y) const { return covered[static_cast<std::size_t>(y * width + x)]; }
};

bool shows(ALLEGRO_COLOR pixel) {
    unsigned char r, g, b, a;
    al_unmap_rgba(pixel, &r, &g, &b, &a);
    return a > 0;
}

Coverage coverage(ALLEGRO_BITMAP* const pictures[], int count) {
    Coverage found;
    found.width = al_get_bitmap_width(pictures[0]);
    found.height = al_get_bitmap_height(pictures[0]);
    found.covered.assign(static_cast<std::size_t>(found.width * found.height), false);
    found.left = found.width;
    found.top = found.height;
    for (int i = 0; i < count; ++i)
        for (int y = 0; y < found.height; ++y)
            for (int x = 0; x < found.width; ++x)
                if (shows(al_get_pixel(pictures[i], x, y))) {
                    found.covered[static_cast<std::size_t>(y * found.width + x)] = true;
                    found.left = std::min(found.left, x);
                    found.top = std::min(found.top, y);
                }
    return found;
}

// What a car's six layer images cover together, read from the files; every colour of a part
// covers the same pixels.
const Coverage& carCoverage() {
    static const Coverage car = [] {
        std::vector<Bitmap> layers;
        for (const char* part : carLayers)
            layers.emplace_back(al_load_bitmap(std::string(part) == "Toldo"
                                                   ? Parts::awningImage
                                                   : Parts::imagePath(part, "Black").c_str()));
        ALLEGRO_BITMAP* pictures[carLayerCount];
        for (int i = 0; i < carLayerCount; ++i) {
            pictures[i] = layers[static_cast<std::size_t>(i)].get();
            EXPECT_NE(pictures[i], nullptr) << carLayers[i];
        }
        return coverage(pictures, carLayerCount);
    }();
    return car;
}

// Draws each car's six layers, which start at layer, alone on a clear window and finds where
// the car stands from the pixels drawn: the box of what shows must sit at the car's place, and
// the car must show exactly what its images cover there.
void expectCarsAt(std::list<Object*>::const_iterator layer, const ScreenPoint cars[3]) {
    const Coverage& car = carCoverage();
    for (int k = 0; k < 3; ++k) {
        Canvas alone(windowWidth, windowHeight, al_map_rgba(0, 0, 0, 0));
        for (int i = 0; i < carLayerCount; ++i)
            (*layer++)->update();
        ALLEGRO_BITMAP* drawn[] = {alone.get()};
        const Coverage shown = coverage(drawn, 1);
        EXPECT_EQ(shown.left - car.left, cars[k].x) << "car " << k + 1;
        EXPECT_EQ(shown.top - car.top, cars[k].y) << "car " << k + 1;
        const int placeX = static_cast<int>(cars[k].x), placeY = static_cast<int>(cars[k].y);
        int misses = 0;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x) {
                const int lx = x - placeX, ly = y - placeY;
                const bool expected =
                    lx >= 0 && ly >= 0 && lx < car.width && ly < car.height && car.at(lx, ly);
                misses += shown.at(x, y) != expected;
            }
        EXPECT_EQ(misses, 0) << "car " << k + 1;
    }
}

TEST_F(GameScreensTest, MemoriseScreenShowsTheColoursItHandsOn) {
    auto* memorise = new PaintingScene;
    run(memorise);
    const std::list<Object*>& objects = *memorise->getObjectList();
    ASSERT_EQ(objects.size(), 21u);
    EXPECT_EQ(objects.front()->getWidth(), windowWidth);
    EXPECT_NE(dynamic_cast<ButtonTest*>(*std::next(objects.begin())), nullptr);
    EXPECT_EQ(objects.back()->getWidth(), 0);

    expectCarsStacked(std::next(objects.begin(), 2), memoriseCarPlaces); // after the button
    expectCarsAt(std::next(objects.begin(), 2), memoriseCarPlaces);

    Canvas frame(windowWidth, windowHeight, al_map_rgb(0, 0, 0));
    GameManager::updateAll();
    std::vector<std::string> shown(3);
    for (int car = 0; car < 3; ++car)
        for (const hand::PartPoint& point : hand::partPoints())
            shown[car] += colourAt(frame, onCar(memoriseCarPlaces[car], point.local)) + " ";

    CaptureStream out(std::cout);
    click(hand::buttonCentre(continueButtonPlace));
    const std::vector<std::string> handedOn = printedLists(out.str());
    ASSERT_EQ(handedOn.size(), 3u);
    EXPECT_EQ(handedOn, shown);
    for (const std::string& car : shown)
        EXPECT_EQ(car.find("Black"), std::string::npos) << car;
    EXPECT_NE(out.str().find("Clicou no Button teste"), std::string::npos);
    click(hand::buttonCentre(finishButtonPlace)); // on the paint screen: frees the correct lists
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
        screen = new TelaJogo(correct[0], correct[1], correct[2]);
        run(screen);
        openingText = opening.str();
    }

    // Presses the finish button, which frees the correct lists once it has scored them.
    std::string finish() {
        CaptureStream scoring(std::cout);
        click(hand::buttonCentre(finishButtonPlace));
        return scoring.str();
    }

    Jogadas* correct[3]{};     // freed by the finish button once scored
    TelaJogo* screen{nullptr}; // the paint screen, running
    std::string openingText;   // what the screen printed when it opened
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
    const ScreenPoint blue = swatchPlaces[1].place;
    click(blue.x, blue.y + swatchSize / 2);     // the line between White and Blue
    click(onCar(paintCarPlaces[0], {200, 10})); // car 1's awning, outside every polygon
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(ColorManager::getColor(), "Green");
    click(blue.x + 1, blue.y + swatchSize / 2);
    EXPECT_EQ(out.str(), "Blue\n");
    finish();
}

TEST_F(PaintScreenTest, OnePressPaintsEveryPartUnderItAndScoringGoesCarByCar) {
    CaptureStream out(std::cout);
    click(hand::swatchCentre("Purple"));
    click(onCar(paintCarPlaces[1], {180, 110})); // car 2: inside both Lataria and Banco
    const std::vector<std::string> lists = printedLists(out.str());
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], "Purple Black Black Black Black ");
    EXPECT_EQ(lists[1], "Purple Black Black Purple Black ");
    click(onCar(paintCarPlaces[1], hand::partPoint("Pneu"))); // Purple there
    const std::string text = finish();
    EXPECT_EQ(printedLists(text).size(), 3u);
    EXPECT_EQ(text.substr(text.rfind(" Cor: ") + 6), "Orange\n0\n100\n0\n100");
}

TEST_F(PaintScreenTest, CarsStackTheirLayersAtTheirPlaces) {
    const auto firstLayer = std::next(screen->getObjectList()->begin()); // after the road
    expectCarsStacked(firstLayer, paintCarPlaces);
    expectCarsAt(firstLayer, paintCarPlaces);
    finish();
}

// Every layer of every car drifts 20 px left and 20 px down per second of wall clock, its hit
// area with it; the road, the swatches and the finish button stay.
TEST_F(PaintScreenTest, CarsDriftWhileTheRestStays) {
    const std::list<Object*>& objects = *screen->getObjectList();
    ASSERT_EQ(objects.size(), 28u);
    Canvas frame(windowWidth, windowHeight, al_map_rgb(0, 0, 0));
    GameManager::updateAll(); // the first frame, at the instant the screen was built
    std::vector<Point> before;
    for (const Object* object : objects)
        before.push_back(object->getPosition());
    constexpr float seconds = 10;
    Clock::advance(10'000'000);
    GameManager::updateAll();
    int layers = 0;
    auto was = before.begin();
    for (const Object* object : objects) {
        const bool layer = dynamic_cast<const Parts*>(object) != nullptr;
        layers += layer;
        EXPECT_EQ(object->getPosX(), was->x + (layer ? seconds * carDrift.x : 0));
        EXPECT_EQ(object->getPosY(), (was++)->y + (layer ? seconds * carDrift.y : 0));
    }
    EXPECT_EQ(layers, 18);

    CaptureStream out(std::cout);
    const ScreenPoint tyre = hand::partPoint("Pneu");
    click(hand::swatchCentre("Red"));
    click(onCar(paintCarPlaces[1], tyre)); // where car 2's Pneu stood: now on no part
    EXPECT_EQ(out.str(), "Red\n");
    const ScreenPoint tyreNow = onCar(drifted(paintCarPlaces[1], seconds), tyre);
    click(tyreNow);
    EXPECT_EQ(printedLists(out.str()), std::vector<std::string>{"Black Black Red Black Black "});
    GameManager::updateAll();
    EXPECT_EQ(colourAt(frame, tyreNow), "Red");
    finish();
}

// Nothing on the way from one paint screen to the next resets the colour chosen last.
TEST_F(PaintScreenTest, TheColourChosenLastCarriesOverIntoTheNextGame) {
    click(hand::swatchCentre("Pink"));
    finish();
    CaptureStream out(std::cout);
    click(hand::buttonCentre(playButtonPlace));     // play again: a new memorise screen
    click(hand::buttonCentre(continueButtonPlace)); // a new paint screen prints the correct lists
    const ScreenPoint tyre = onCar(paintCarPlaces[0], hand::partPoint("Pneu"));
    click(tyre); // car 1's Pneu, before any swatch of this game
    const std::vector<std::string> lists = printedLists(out.str());
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(lists.back(), "Black Black Pink Black Black ");
    Canvas frame(windowWidth, windowHeight, al_map_rgb(0, 0, 0));
    GameManager::updateAll();
    EXPECT_EQ(colourAt(frame, tyre), "Pink");
    finish();
}

// Pixels of two canvases of one size that differ.
int differingPixels(const Canvas& a, const Canvas& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            unsigned char ar, ag, ab, br, bg, bb;
            al_unmap_rgb(a.at(x, y), &ar, &ag, &ab);
            al_unmap_rgb(b.at(x, y), &br, &bg, &bb);
            count += ar != br || ag != bg || ab != bb;
        }
    return count;
}

// The end screen writes the three scores and their total, and its label draws exactly the
// sentence with that total, in its font, at its place.
TEST_F(GameScreensTest, EndScreenWritesTheScoresAndShowsTheirTotal) {
    const struct {
        int scores[3];
        const char* written; // standard output
        const char* total;   // in the sentence
    } cases[] = {{{300, 500, 0}, "300\n500\n0\n800", "800"},
                 {{0, 0, 0}, "0\n0\n0\n0", "0"},
                 {{500, 500, 500}, "500\n500\n500\n1500", "1500"}};
    for (const auto& c : cases) {
        CaptureStream out(std::cout);
        EndScene end(c.scores[0], c.scores[1], c.scores[2]);
        EXPECT_EQ(out.str(), c.written);

        Canvas shown(windowWidth, windowHeight, al_map_rgb(255, 255, 255));
        (*std::next(end.getObjectList()->begin(), 2))->update(); // the label's holder alone
        Label sentence("fonts/quillmarksUI.ttf");
        sentence.setText(std::string("Parabens! Voce fez ") + c.total + " pontos!");
        Canvas expected(windowWidth, windowHeight, al_map_rgb(255, 255, 255));
        sentence.draw(Point(resultTextPlace.x, resultTextPlace.y), Point(0, 0), Point(1, 1), 0);
        Canvas blank(windowWidth, windowHeight, al_map_rgb(255, 255, 255));
        EXPECT_GT(differingPixels(expected, blank), 500) << c.total;
        EXPECT_EQ(differingPixels(shown, expected), 0) << c.total;
    }
}

} // namespace

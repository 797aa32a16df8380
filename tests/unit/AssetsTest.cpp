#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include "AllegroOwners.h"
#include "CarPolygons.h"
#include "PaletteColors.h"
#include "ScreenLayout.h"

// The images and fonts the build writes into the build directory, which is the tests' working
// directory.
namespace {

const char* const partNames[] = {"Lataria", "Parachoque", "Pneu", "Banco", "Frente"};

std::vector<PaletteColor> partColors() {
    std::vector<PaletteColor> colours(std::begin(paletteColors), std::end(paletteColors));
    colours.push_back(unpaintedColor);
    return colours;
}

std::string partPath(const std::string& part, const PaletteColor& colour) {
    return "images/" + part + "/" + part + colour.name + ".png";
}

Bitmap load(const std::string& path) {
    return Bitmap(al_load_bitmap_flags(path.c_str(), ALLEGRO_NO_PREMULTIPLIED_ALPHA));
}

struct Rgba {
    unsigned char r = 0, g = 0, b = 0, a = 0;
};

Rgba pixelAt(ALLEGRO_BITMAP* bitmap, int x, int y) {
    Rgba pixel;
    al_unmap_rgba(al_get_pixel(bitmap, x, y), &pixel.r, &pixel.g, &pixel.b, &pixel.a);
    return pixel;
}

bool isColour(const Rgba& pixel, const PaletteColor& colour) {
    return pixel.a == 255 && pixel.r == colour.red && pixel.g == colour.green &&
           pixel.b == colour.blue;
}

std::string describe(const std::string& path, int x, int y, const Rgba& pixel) {
    std::ostringstream text;
    text << path << " at (" << x << ", " << y << ") is " << int(pixel.r) << ", " << int(pixel.g)
         << ", " << int(pixel.b) << ", alpha " << int(pixel.a);
    return text.str();
}

bool inside(const CarPolygon& polygon, float x, float y) {
    bool in = false;
    for (int i = 0, j = polygon.vertexCount - 1; i < polygon.vertexCount; j = i++) {
        const float *a = polygon.vertices[i], *b = polygon.vertices[j];
        if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
            in = !in;
    }
    return in;
}

float distanceToOutline(const CarPolygon& polygon, float x, float y) {
    float nearest = INFINITY;
    for (int i = 0, j = polygon.vertexCount - 1; i < polygon.vertexCount; j = i++) {
        const float *a = polygon.vertices[j], *b = polygon.vertices[i];
        const float dx = b[0] - a[0], dy = b[1] - a[1];
        float t = ((x - a[0]) * dx + (y - a[1]) * dy) / (dx * dx + dy * dy);
        t = std::fmax(0, std::fmin(1, t));
        nearest = std::fmin(nearest, std::hypot(x - a[0] - t * dx, y - a[1] - t * dy));
    }
    return nearest;
}

// How deep inside a polygon a pixel must lie for the part's colour to read there; nearer the
// edges, outlines, lights and arches may show other colours.
constexpr float readingDepth = 15;
// How far outside its polygons a part may still draw its edges.
constexpr float spill = 3;

// The layers of a car from bottom to top; the awning, "Toldo", lies between "Pneu" and
// "Banco" and has no polygon.
const char* const stackedParts[] = {"Pneu", "Banco", "Lataria", "Frente", "Parachoque"};

// How deep the pixel's centre lies inside the nearest-to-inside polygon of the part:
// negative when outside all of them, by its distance to the nearest.
float depthInPart(const std::string& part, int x, int y) {
    float depth = -INFINITY;
    for (const CarPolygon& polygon : carPolygons) {
        if (part != polygon.part)
            continue;
        const float distance = distanceToOutline(polygon, x + 0.5f, y + 0.5f);
        depth = std::fmax(depth, inside(polygon, x + 0.5f, y + 0.5f) ? distance : -distance);
    }
    return depth;
}

// For every pixel, the part whose polygons lie on top there, when the pixel lies at least
// readingDepth inside them; otherwise an empty name.
std::vector<std::string> partReadAt() {
    std::vector<std::string> parts(carLayerWidth * carLayerHeight);
    for (int y = 0; y < carLayerHeight; ++y) {
        for (int x = 0; x < carLayerWidth; ++x) {
            for (const char* part : stackedParts) {
                const float depth = depthInPart(part, x, y);
                if (depth > 0)
                    parts[y * carLayerWidth + x] = depth >= readingDepth ? part : "";
            }
        }
    }
    return parts;
}

// The colour, of the nine a part can have, that lies nearest to the pixel in RGB.
const char* nearestColour(const Rgba& pixel) {
    const char* name = "";
    double nearest = INFINITY;
    for (const PaletteColor& colour : partColors()) {
        const double distance =
            std::hypot(pixel.r - colour.red, pixel.g - colour.green, pixel.b - colour.blue);
        if (distance < nearest) {
            nearest = distance;
            name = colour.name;
        }
    }
    return name;
}

class AssetsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        al_init_image_addon();
        al_init_font_addon();
        al_init_ttf_addon();
    }
};

TEST_F(AssetsTest, EveryImageLoadsWithItsSize) {
    struct Expected {
        std::string path; // relative to the build directory
        int width;        // the required width, or 0 where only other rules bind it
        int height;       // the required height, or 0 likewise
    };
    std::vector<Expected> images = {
        {"images/MenuBack.jpg", 2 * windowWidth, 2 * windowHeight},
        {"images/image10.png", windowWidth, windowHeight},
        {"images/road.png", windowWidth, windowHeight},
        {"images/quadro.png", 0, 0},
        {"images/Iniciar.jpg", buttonWidth, buttonHeight},
        {"images/Sair.jpg", buttonWidth, buttonHeight},
        {"images/Decorei.jpg", buttonWidth, buttonHeight},
        {"images/Feito.jpg", buttonWidth, buttonHeight},
        {"images/Toldo/Toldo.png", carLayerWidth, carLayerHeight},
    };
    constexpr int swatch = static_cast<int>(swatchSize);
    for (const PaletteColor& colour : paletteColors)
        images.push_back({std::string("images/Paleta/") + colour.name + ".png", swatch, swatch});
    for (const char* part : partNames)
        for (const PaletteColor& colour : partColors())
            images.push_back({partPath(part, colour), carLayerWidth, carLayerHeight});
    ASSERT_EQ(images.size(), 62u);

    for (const Expected& image : images) {
        SCOPED_TRACE(image.path);
        Bitmap bitmap = load(image.path);
        ASSERT_TRUE(bitmap);
        if (image.width > 0) {
            EXPECT_EQ(al_get_bitmap_width(bitmap.get()), image.width);
            EXPECT_EQ(al_get_bitmap_height(bitmap.get()), image.height);
        }
    }
}

TEST_F(AssetsTest, BothFontsLoadAndDiffer) {
    Font menu(al_load_ttf_font("fonts/!MISQOT.ttf", 40, 0));
    Font result(al_load_ttf_font("fonts/quillmarksUI.ttf", 40, 0));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(result);
    EXPECT_NE(al_get_text_width(menu.get(), "Parabens! Voce fez 1500 pontos!"),
              al_get_text_width(result.get(), "Parabens! Voce fez 1500 pontos!"));
}

TEST_F(AssetsTest, ButtonsStayInTheWindowAndOffTheirNeighbours) {
    struct Placed {
        const char* path;  // the button's image
        ScreenPoint place; // where its screen puts it
        float right = 0;   // its right edge on screen, once loaded
        float bottom = 0;  // its bottom edge on screen, once loaded
    };
    Placed buttons[] = {{"images/Iniciar.jpg", playButtonPlace},
                        {"images/Sair.jpg", exitButtonPlace},
                        {"images/Decorei.jpg", continueButtonPlace},
                        {"images/Feito.jpg", finishButtonPlace}};
    for (Placed& button : buttons) {
        SCOPED_TRACE(button.path);
        Bitmap bitmap = load(button.path);
        ASSERT_TRUE(bitmap);
        button.right = button.place.x + al_get_bitmap_width(bitmap.get());
        button.bottom = button.place.y + al_get_bitmap_height(bitmap.get());
        EXPECT_LE(button.right, windowWidth);
        EXPECT_LE(button.bottom, windowHeight);
    }
    const Placed &play = buttons[0], &quit = buttons[1], &finish = buttons[3];
    EXPECT_LE(play.right, quit.place.x) << "the play button reaches into the quit button";
    // The finish button stands above the paint screen's car 2, whose seat begins 34 lower.
    EXPECT_LE(finish.bottom - finish.place.y, 80);
    EXPECT_LT(finish.bottom, paintCarPlaces[1].y + 34);
}

TEST_F(AssetsTest, LongestResultFitsOnTheBoard) {
    constexpr float boardX = boardPlace.x, boardY = boardPlace.y;
    constexpr float textX = resultTextPlace.x, textY = resultTextPlace.y, margin = 15;
    Bitmap board = load("images/quadro.png");
    Font font(al_load_ttf_font("fonts/quillmarksUI.ttf", 40, 0));
    ASSERT_TRUE(board);
    ASSERT_TRUE(font);
    const float textRight =
        textX + al_get_text_width(font.get(), "Parabens! Voce fez 1500 pontos!");
    const float textBottom = textY + al_get_font_line_height(font.get());
    EXPECT_GE(textX, boardX + margin);
    EXPECT_GE(textY, boardY + margin);
    EXPECT_LE(textRight, boardX + al_get_bitmap_width(board.get()) - margin);
    EXPECT_LE(textBottom, boardY + al_get_bitmap_height(board.get()) - margin);
    EXPECT_LE(boardX + al_get_bitmap_width(board.get()), windowWidth);
}

TEST_F(AssetsTest, SwatchesAreTheirFlatColour) {
    for (const PaletteColor& colour : paletteColors) {
        const std::string path = std::string("images/Paleta/") + colour.name + ".png";
        Bitmap swatch = load(path);
        ASSERT_TRUE(swatch) << path;
        std::string fault;
        for (int y = 0; y < swatchSize && fault.empty(); ++y)
            for (int x = 0; x < swatchSize && fault.empty(); ++x)
                if (!isColour(pixelAt(swatch.get(), x, y), colour))
                    fault = describe(path, x, y, pixelAt(swatch.get(), x, y));
        EXPECT_EQ(fault, "");
    }
}

// Screenshots are read back by the nearest colour, so no two colours may lie close in RGB.
TEST_F(AssetsTest, ColoursLieFarApart) {
    const std::vector<PaletteColor> colours = partColors();
    for (size_t i = 0; i < colours.size(); ++i)
        for (size_t j = i + 1; j < colours.size(); ++j)
            EXPECT_GE(std::hypot(colours[i].red - colours[j].red,
                                 colours[i].green - colours[j].green,
                                 colours[i].blue - colours[j].blue),
                      90)
                << colours[i].name << " and " << colours[j].name;
}

// Where a part's polygons lie on top, the stacked car shows that part's colour whatever the
// colours of the others: the part itself is opaque there and nearest to its own colour.
TEST_F(AssetsTest, DeepInsideThePartOnTopItsColourReads) {
    const std::vector<std::string> readAt = partReadAt();
    for (const char* part : partNames) {
        ASSERT_GT(std::count(readAt.begin(), readAt.end(), part), 1000) << part;
        for (const PaletteColor& colour : partColors()) {
            const std::string path = partPath(part, colour);
            Bitmap layer = load(path);
            ASSERT_TRUE(layer) << path;
            std::string fault;
            for (int y = 0; y < carLayerHeight && fault.empty(); ++y) {
                for (int x = 0; x < carLayerWidth && fault.empty(); ++x) {
                    if (readAt[y * carLayerWidth + x] != part)
                        continue;
                    const Rgba pixel = pixelAt(layer.get(), x, y);
                    if (pixel.a != 255 || nearestColour(pixel) != std::string(colour.name))
                        fault = describe(path, x, y, pixel) + ", reads as " + nearestColour(pixel);
                }
            }
            EXPECT_EQ(fault, "");
        }
    }
}

// A part draws only on and right next to its polygons, so that a press lands where it shows,
// and its nine colours share one shape.
TEST_F(AssetsTest, EveryPartDrawsOnItsPolygonsInOneShape) {
    for (const char* part : partNames) {
        const std::string blackPath = partPath(part, unpaintedColor);
        Bitmap black = load(blackPath);
        ASSERT_TRUE(black) << blackPath;
        std::string fault;
        for (int y = 0; y < carLayerHeight && fault.empty(); ++y)
            for (int x = 0; x < carLayerWidth && fault.empty(); ++x)
                if (pixelAt(black.get(), x, y).a != 0 && depthInPart(part, x, y) < -spill)
                    fault = describe(blackPath, x, y, pixelAt(black.get(), x, y)) +
                            ", away from the part";
        EXPECT_EQ(fault, "");
        for (const PaletteColor& colour : paletteColors) {
            const std::string path = partPath(part, colour);
            Bitmap layer = load(path);
            ASSERT_TRUE(layer) << path;
            std::string difference;
            for (int y = 0; y < carLayerHeight && difference.empty(); ++y)
                for (int x = 0; x < carLayerWidth && difference.empty(); ++x)
                    if (pixelAt(layer.get(), x, y).a != pixelAt(black.get(), x, y).a)
                        difference = describe(path, x, y, pixelAt(layer.get(), x, y)) +
                                     ", not the shape of " + blackPath;
            EXPECT_EQ(difference, "");
        }
    }
}

// The awning, under every part but the tyres, hides no tyre, and its main colour, by which a
// car is found on screen, covers most of it away from every part.
TEST_F(AssetsTest, AwningHidesNoTyreAndShowsItsColour) {
    Bitmap toldo = load("images/Toldo/Toldo.png");
    ASSERT_TRUE(toldo);
    std::map<std::tuple<int, int, int>, int> opaqueColours;
    int opaque = 0;
    for (int y = 0; y < carLayerHeight; ++y) {
        for (int x = 0; x < carLayerWidth; ++x) {
            const Rgba pixel = pixelAt(toldo.get(), x, y);
            if (pixel.a != 0 && depthInPart("Pneu", x, y) >= readingDepth)
                FAIL() << describe("Toldo.png", x, y, pixel) << ", over a tyre";
            if (pixel.a == 255) {
                ++opaque;
                ++opaqueColours[{pixel.r, pixel.g, pixel.b}];
            }
        }
    }
    ASSERT_GT(opaque, 2000) << "the awning is hardly there";
    const auto main =
        std::max_element(opaqueColours.begin(), opaqueColours.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_GT(main->second, opaque / 2);
    for (int y = 0; y < carLayerHeight; ++y) {
        for (int x = 0; x < carLayerWidth; ++x) {
            const Rgba pixel = pixelAt(toldo.get(), x, y);
            if (pixel.a != 255 ||
                std::tuple<int, int, int>(pixel.r, pixel.g, pixel.b) != main->first)
                continue;
            for (const char* part : stackedParts)
                if (depthInPart(part, x, y) > -2)
                    FAIL() << describe("Toldo.png", x, y, pixel) << ", under " << part;
        }
    }
}

} // namespace

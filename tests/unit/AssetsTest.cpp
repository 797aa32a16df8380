#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include "CarPolygons.h"
#include "PaletteColors.h"

// The images and fonts the build writes into the build directory, which is the tests' working
// directory.
namespace {

struct BitmapDeleter {
    void operator()(ALLEGRO_BITMAP* bitmap) const { al_destroy_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<ALLEGRO_BITMAP, BitmapDeleter>;

struct FontDeleter {
    void operator()(ALLEGRO_FONT* font) const { al_destroy_font(font); }
};
using Font = std::unique_ptr<ALLEGRO_FONT, FontDeleter>;

const char* const partNames[] = {"Lataria", "Parachoque", "Pneu", "Banco", "Frente"};
constexpr int windowWidth = 1200;
constexpr int windowHeight = 700;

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

// Pixels whose centre lies clearly inside or clearly outside the polygons of one part, so
// that the rasteriser's choice along an edge and the outline along it do not matter.
struct PartSamples {
    std::vector<std::pair<int, int>> deepInside; // beyond the outline, must be the fill colour
    std::vector<std::pair<int, int>> outside;    // away from every polygon, must be transparent
};

PartSamples samplesOf(const std::string& part) {
    constexpr float outlineClearance = 5, edgeClearance = 1.5f;
    PartSamples samples;
    for (int y = 0; y < carLayerHeight; y += 3) {
        for (int x = 0; x < carLayerWidth; x += 3) {
            bool deep = false, near = false;
            for (const CarPolygon& polygon : carPolygons) {
                if (part != polygon.part)
                    continue;
                const bool in = inside(polygon, x + 0.5f, y + 0.5f);
                const float distance = distanceToOutline(polygon, x + 0.5f, y + 0.5f);
                deep = deep || (in && distance >= outlineClearance);
                near = near || in || distance < edgeClearance;
            }
            if (deep)
                samples.deepInside.emplace_back(x, y);
            else if (!near)
                samples.outside.emplace_back(x, y);
        }
    }
    // The centre of every polygon too, so that none of them can go missing between samples.
    for (const CarPolygon& polygon : carPolygons) {
        if (part != polygon.part)
            continue;
        float x = 0, y = 0;
        for (int i = 0; i < polygon.vertexCount; ++i) {
            x += polygon.vertices[i][0] / polygon.vertexCount;
            y += polygon.vertices[i][1] / polygon.vertexCount;
        }
        samples.deepInside.emplace_back(int(x), int(y));
    }
    return samples;
}

// The first sampled pixel of the layer that breaks the rule, or an empty text.
std::string firstFault(const std::string& path, const PartSamples& samples,
                       const PaletteColor& colour) {
    Bitmap layer = load(path);
    if (!layer)
        return path + " does not load";
    for (auto [x, y] : samples.deepInside)
        if (!isColour(pixelAt(layer.get(), x, y), colour))
            return describe(path, x, y, pixelAt(layer.get(), x, y)) + ", not the part's colour";
    for (auto [x, y] : samples.outside)
        if (pixelAt(layer.get(), x, y).a != 0)
            return describe(path, x, y, pixelAt(layer.get(), x, y)) + ", outside the part";
    return "";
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
        {"images/Iniciar.jpg", 0, 0},
        {"images/Sair.jpg", 0, 0},
        {"images/Decorei.jpg", 0, 0},
        {"images/Feito.jpg", 0, 0},
        {"images/Toldo/Toldo.png", carLayerWidth, carLayerHeight},
    };
    for (const PaletteColor& colour : paletteColors)
        images.push_back({std::string("images/Paleta/") + colour.name + ".png", 50, 50});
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
        const char* path; // the button's image
        int x, y;         // where its screen puts it
        int right = 0;    // its right edge on screen, once loaded
        int bottom = 0;   // its bottom edge on screen, once loaded
    };
    Placed buttons[] = {{"images/Iniciar.jpg", 400, 15},
                        {"images/Sair.jpg", 600, 15},
                        {"images/Decorei.jpg", 800, 15},
                        {"images/Feito.jpg", 500, 15}};
    for (Placed& button : buttons) {
        SCOPED_TRACE(button.path);
        Bitmap bitmap = load(button.path);
        ASSERT_TRUE(bitmap);
        button.right = button.x + al_get_bitmap_width(bitmap.get());
        button.bottom = button.y + al_get_bitmap_height(bitmap.get());
        EXPECT_LE(button.right, windowWidth);
        EXPECT_LE(button.bottom, windowHeight);
    }
    const Placed &play = buttons[0], &quit = buttons[1], &finish = buttons[3];
    EXPECT_LE(play.right, quit.x) << "the play button reaches into the quit button";
    // The paint screen's car 2 stands at (500, 70); its seat begins 34 lower.
    EXPECT_LE(finish.bottom - finish.y, 80);
    EXPECT_LT(finish.bottom, 70 + 34);
}

TEST_F(AssetsTest, LongestResultFitsOnTheBoard) {
    constexpr int boardX = 110, boardY = 250, textX = 200, textY = 310, margin = 15;
    Bitmap board = load("images/quadro.png");
    Font font(al_load_ttf_font("fonts/quillmarksUI.ttf", 40, 0));
    ASSERT_TRUE(board);
    ASSERT_TRUE(font);
    const int textRight = textX + al_get_text_width(font.get(), "Parabens! Voce fez 1500 pontos!");
    const int textBottom = textY + al_get_font_line_height(font.get());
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
        for (int y = 0; y < 50 && fault.empty(); ++y)
            for (int x = 0; x < 50 && fault.empty(); ++x)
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

TEST_F(AssetsTest, EveryPartShowsExactlyItsPolygonsInItsColour) {
    for (const char* part : partNames) {
        const PartSamples samples = samplesOf(part);
        ASSERT_GT(samples.deepInside.size(), 100u) << part;
        for (const PaletteColor& colour : partColors())
            EXPECT_EQ(firstFault(partPath(part, colour), samples, colour), "");
    }
}

TEST_F(AssetsTest, AwningHidesNoPart) {
    Bitmap toldo = load("images/Toldo/Toldo.png");
    ASSERT_TRUE(toldo);
    int opaque = 0;
    for (int y = 0; y < carLayerHeight; ++y) {
        for (int x = 0; x < carLayerWidth; ++x) {
            const Rgba pixel = pixelAt(toldo.get(), x, y);
            opaque += pixel.a > 0;
            for (const CarPolygon& polygon : carPolygons)
                if (pixel.a > 0 && (inside(polygon, x + 0.5f, y + 0.5f) ||
                                    distanceToOutline(polygon, x + 0.5f, y + 0.5f) < 2))
                    FAIL() << describe("Toldo.png", x, y, pixel) << ", over " << polygon.part;
        }
    }
    EXPECT_GT(opaque, 2000) << "the awning is hardly there";
}

} // namespace

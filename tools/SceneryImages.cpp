#include "SceneryImages.h"

#include <iterator>
#include <random>

#include <allegro5/allegro_primitives.h>

#include "Canvas.h"
#include "CarPolygons.h"
#include "PaletteColors.h"
#include "ScreenLayout.h"

namespace {

void verticalGradient(float left, float top, float right, float bottom, ALLEGRO_COLOR from,
                      ALLEGRO_COLOR to) {
    for (float y = top; y < bottom; ++y)
        al_draw_filled_rectangle(left, y, right, y + 1, mix(from, to, (y - top) / (bottom - top)));
}

// Sky, sun, hills and a road to the horizon, with a paint blob of every colour in the grass; twice
// the window's size, since the menu draws it at half scale.
bool writeMenuBack(const std::string& imagesDir) {
    const int width = 2 * windowWidth, height = 2 * windowHeight, horizon = 900;
    Bitmap picture = newCanvas(width, height, al_map_rgb(0, 0, 0));
    verticalGradient(0, 0, width, horizon, al_map_rgb(80, 140, 205), al_map_rgb(180, 215, 240));
    al_draw_filled_circle(2000, 260, 120, al_map_rgb(250, 225, 130));
    al_draw_filled_ellipse(500, horizon, 700, 220, al_map_rgb(70, 135, 75));
    al_draw_filled_ellipse(1700, horizon, 900, 170, al_map_rgb(80, 145, 80));
    // The grass is one flat colour, so that any two points of it on screen match.
    al_draw_filled_rectangle(0, horizon, width, height, al_map_rgb(90, 160, 80));
    al_draw_filled_triangle(1150, horizon, 1250, horizon, 1900, height, al_map_rgb(95, 95, 100));
    al_draw_filled_triangle(1150, horizon, 500, height, 1900, height, al_map_rgb(95, 95, 100));
    for (float y = horizon + 40; y < height; y += 110)
        al_draw_filled_rectangle(1195, y, 1205, y + 50, al_map_rgb(235, 235, 225));
    // Four blobs on each side of the road.
    for (std::size_t i = 0; i < std::size(paletteColors); ++i) {
        const PaletteColor& colour = paletteColors[i];
        const ALLEGRO_COLOR paint = al_map_rgb(colour.red, colour.green, colour.blue);
        const float x = i < 4 ? 150 + 110 * i : 1850 + 110 * (i - 4);
        al_draw_filled_circle(x, 1230, 38, paint);
        al_draw_filled_circle(x + 30, 1255, 22, paint);
    }
    return saveImage(picture, imagesDir + "/MenuBack.jpg");
}

// A showroom: a slate wall, a warm floor and a pool of light under each of the three cars.
bool writeShowroom(const std::string& imagesDir) {
    Bitmap picture = newCanvas(windowWidth, windowHeight, al_map_rgb(0, 0, 0));
    verticalGradient(0, 0, windowWidth, 300, al_map_rgb(95, 110, 130), al_map_rgb(125, 135, 150));
    verticalGradient(0, 300, windowWidth, windowHeight, al_map_rgb(140, 128, 112),
                     al_map_rgb(100, 92, 84));
    al_draw_filled_rectangle(0, 296, windowWidth, 304, al_map_rgb(70, 72, 80));
    for (const ScreenPoint& car : memoriseCarPlaces)
        al_draw_filled_ellipse(car.x + carLayerWidth / 2.0f, car.y + 250, 190, 40,
                               al_map_rgb(150, 140, 124));
    return saveImage(picture, imagesDir + "/image10.png");
}

// Grey asphalt with a fine grain and dashed lanes running down-left, the way the cars drift.
bool writeRoad(const std::string& imagesDir) {
    Bitmap picture = newCanvas(windowWidth, windowHeight, al_map_rgb(118, 120, 124));
    std::minstd_rand grain(7);
    std::uniform_int_distribution<int> offset(-8, 8), column(0, windowWidth - 1),
        row(0, windowHeight - 1);
    for (int dot = 0; dot < 20000; ++dot) {
        const float x = column(grain), y = row(grain);
        const int shift = offset(grain);
        al_draw_filled_rectangle(x, y, x + 2, y + 2,
                                 al_map_rgb(118 + shift, 120 + shift, 124 + shift));
    }
    for (float start = 300; start < 2000; start += 500)
        for (float along = 0; along < windowHeight; along += 80)
            al_draw_line(start - along, along, start - along - 40, along + 40,
                         al_map_rgb(205, 205, 195), 6);
    return saveImage(picture, imagesDir + "/road.png");
}

// A wooden board with a cream panel; the result text starts at (90, 60) on it and, at most
// "Parabens! Voce fez 1500 pontos!" at height 40, takes about 660 by 47 pixels.
bool writeBoard(const std::string& imagesDir) {
    const float width = 840, height = 180;
    Bitmap board = newCanvas(width, height, al_map_rgb(110, 72, 40));
    al_draw_filled_rectangle(6, 6, width - 6, height - 6, al_map_rgb(150, 100, 58));
    al_draw_filled_rectangle(18, 18, width - 18, height - 18, al_map_rgb(242, 232, 204));
    for (float y = 12; y < height; y += 156)
        for (float x = 12; x < width; x += 816)
            al_draw_filled_circle(x, y, 4, al_map_rgb(80, 60, 40));
    return saveImage(board, imagesDir + "/quadro.png");
}

} // namespace

bool writeSceneryImages(const std::string& imagesDir) {
    bool written = writeMenuBack(imagesDir);
    written = writeShowroom(imagesDir) && written;
    written = writeRoad(imagesDir) && written;
    return writeBoard(imagesDir) && written;
}

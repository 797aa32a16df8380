#include "CarImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <allegro5/allegro_primitives.h>

#include "Canvas.h"
#include "CarPolygons.h"
#include "PaletteColors.h"

namespace {

// How far inside its polygon the fill of a part starts: the rim in between is the outline.
constexpr float outlineWidth = 3;
// The awning's canvas colour, a neutral khaki far from every paint colour.
constexpr unsigned char toldoRgb[3] = {185, 175, 150};

ALLEGRO_COLOR toColor(const PaletteColor& colour) {
    return al_map_rgb(colour.red, colour.green, colour.blue);
}

// A darker rim for light colours; for the near-black of an unpainted part a lighter one, so
// that its shape still reads.
ALLEGRO_COLOR outlineOf(const PaletteColor& colour) {
    if (colour.red + colour.green + colour.blue < 150)
        return al_map_rgb(colour.red + 70, colour.green + 70, colour.blue + 70);
    return shade(toColor(colour), 0.6f);
}

// The part names in the order of their first polygon: Lataria, Parachoque, Pneu, Banco, Frente.
std::vector<std::string> partNames() {
    std::vector<std::string> names;
    for (const CarPolygon& polygon : carPolygons)
        if (std::find(names.begin(), names.end(), polygon.part) == names.end())
            names.push_back(polygon.part);
    return names;
}

// The polygon with every edge moved `distance` towards its inside. The car polygons are
// convex and clockwise on screen, so each new corner is where two shifted edges meet.
std::array<float, 10> inset(const CarPolygon& polygon, float distance) {
    const int n = polygon.vertexCount;
    std::array<float, 10> corners{};
    for (int i = 0; i < n; ++i) {
        const float* previous = polygon.vertices[(i + n - 1) % n];
        const float* corner = polygon.vertices[i];
        const float* next = polygon.vertices[(i + 1) % n];
        // Inward unit normals of the edges previous->corner and corner->next (y points down).
        const float ax = corner[0] - previous[0], ay = corner[1] - previous[1];
        const float bx = next[0] - corner[0], by = next[1] - corner[1];
        const float la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        const float nax = -ay / la, nay = ax / la, nbx = -by / lb, nby = bx / lb;
        // The corner moves along the bisector far enough to lie `distance` from both edges.
        const float scale = distance / (1 + nax * nbx + nay * nby);
        corners[2 * i] = corner[0] + (nax + nbx) * scale;
        corners[2 * i + 1] = corner[1] + (nay + nby) * scale;
    }
    return corners;
}

// Allegro fills only polygons whose corners run anticlockwise on screen, so the clockwise
// corners are handed over in reverse.
void fillPolygon(const float* corners, int count, ALLEGRO_COLOR colour) {
    std::array<float, 10> reversed{};
    for (int i = 0; i < count; ++i) {
        reversed[2 * i] = corners[2 * (count - 1 - i)];
        reversed[2 * i + 1] = corners[2 * (count - 1 - i) + 1];
    }
    al_draw_filled_polygon(reversed.data(), count, colour);
}

bool writePart(const std::string& imagesDir, const std::string& part, const PaletteColor& colour) {
    Bitmap layer = newCanvas(carLayerWidth, carLayerHeight, al_map_rgba(0, 0, 0, 0));
    // Rims first, fills after, so a polygon's rim never covers a neighbour's fill.
    for (const CarPolygon& polygon : carPolygons)
        if (part == polygon.part)
            fillPolygon(&polygon.vertices[0][0], polygon.vertexCount, outlineOf(colour));
    for (const CarPolygon& polygon : carPolygons)
        if (part == polygon.part)
            fillPolygon(inset(polygon, outlineWidth).data(), polygon.vertexCount, toColor(colour));
    return saveImage(layer, imagesDir + "/" + part + "/" + part + colour.name + ".png");
}

// A canopy above the seat on two thin posts, drawn only where no part polygon lies (the
// seat's top edge runs from (170, 34) to (307, 65)), so it hides nothing the player paints.
bool writeToldo(const std::string& imagesDir) {
    const ALLEGRO_COLOR canvas = al_map_rgb(toldoRgb[0], toldoRgb[1], toldoRgb[2]);
    const ALLEGRO_COLOR rim = shade(canvas, 0.6f);
    Bitmap layer = newCanvas(carLayerWidth, carLayerHeight, al_map_rgba(0, 0, 0, 0));
    al_draw_filled_rectangle(144, 14, 148, 59, rim);
    al_draw_filled_rectangle(322, 52, 326, 89, rim);
    // The valance: scallops hanging from the canopy's lower edge, (125, 12) to (345, 60).
    for (float x = 133; x < 345; x += 16)
        al_draw_filled_circle(x, 12 + (x - 125) * 48 / 220, 4, rim);
    // The canopy, in the same clockwise form as a part polygon.
    const CarPolygon canopy = {"Toldo", 4, {{125, 0}, {345, 35}, {345, 60}, {125, 12}}};
    fillPolygon(&canopy.vertices[0][0], canopy.vertexCount, rim);
    fillPolygon(inset(canopy, 2).data(), canopy.vertexCount, canvas);
    return saveImage(layer, imagesDir + "/Toldo/Toldo.png");
}

bool writeSwatch(const std::string& imagesDir, const PaletteColor& colour) {
    Bitmap swatch = newCanvas(50, 50, toColor(colour));
    return saveImage(swatch, imagesDir + "/Paleta/" + colour.name + ".png");
}

} // namespace

bool writeCarImages(const std::string& imagesDir) {
    bool written = makeDirectory(imagesDir + "/Paleta") && makeDirectory(imagesDir + "/Toldo");
    for (const PaletteColor& colour : paletteColors)
        written = writeSwatch(imagesDir, colour) && written;
    for (const std::string& part : partNames()) {
        written = makeDirectory(imagesDir + "/" + part) && written;
        for (const PaletteColor& colour : paletteColors)
            written = writePart(imagesDir, part, colour) && written;
        written = writePart(imagesDir, part, unpaintedColor) && written;
    }
    return writeToldo(imagesDir) && written;
}

#include "CarImages.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <allegro5/allegro_primitives.h>

#include "Canvas.h"
#include "CarPolygons.h"
#include "PaletteColors.h"
#include "ScreenLayout.h"
#include "Shapes.h"
#include "Tones.h"

namespace {

// The rows of carPolygons, by what each one is on the car.
enum Piece { windscreen, hood, side, bumper, frontWheel, rearWheel, seat, grilleFace };

// Every shape keeps this far inside its polygon, so that no anti-aliased edge spills onto a
// neighbouring part.
constexpr float edgeGap = 0.5f;
// The width of the dark rim around every shape.
constexpr float rimWidth = 2.5f;
// How far a wheel arch reaches into the side panel: with its lip it stays shallower than the
// depth at which the body's colour must read.
constexpr float archDepth = 10;

Path pieceOf(Piece piece) {
    return inset(pathOf(carPolygons[piece]), edgeGap);
}

// A shape with its rim, and its inside where the details go.
Path outlined(Piece piece, float radius, const Tones& tones, ALLEGRO_COLOR face) {
    const Path shape = pieceOf(piece);
    fillOutlined(shape, radius, rimWidth, tones.outline, face);
    return inset(shape, rimWidth);
}

void strokeClosed(Path loop, float width, ALLEGRO_COLOR colour) {
    loop.push_back(loop.front());
    loop.push_back(loop[1]);
    stroke(loop, width, colour);
}

// The tyre of a wheel polygon: the ellipse that spans its corners, drawn cut back to the polygon.
Ellipse tyreOf(Piece wheel) {
    const Path corners = pieceOf(wheel);
    auto [left, right] =
        std::minmax_element(corners.begin(), corners.end(), [](XY a, XY b) { return a.x < b.x; });
    auto [top, bottom] =
        std::minmax_element(corners.begin(), corners.end(), [](XY a, XY b) { return a.y < b.y; });
    return {{(left->x + right->x) / 2, (top->y + bottom->y) / 2},
            (right->x - left->x) / 2,
            (bottom->y - top->y) / 2};
}

Ellipse scaled(const Ellipse& ellipse, float dx, float fx, float fy) {
    return {{ellipse.centre.x + dx, ellipse.centre.y}, ellipse.rx * fx, ellipse.ry * fy};
}

// A tyre seen from the front left: its tread shows as a crescent on the front side, then the
// sidewall and a hub with a cap.
void drawWheel(Piece wheel, const Tones& tones) {
    const Path polygon = pieceOf(wheel);
    const Ellipse tyre = tyreOf(wheel);
    fillOutlined(clippedTo(pointsOf(tyre), polygon), 0, rimWidth, tones.outline, tones.deep);
    const Ellipse sidewall = scaled(tyre, tyre.rx * 0.12f, 0.84f, 0.94f);
    fillOutlined(clippedTo(pointsOf(sidewall), polygon), 0, 1.5f, tones.outline, tones.dark);
    const Ellipse hub = scaled(tyre, tyre.rx * 0.16f, 0.52f, 0.58f);
    fillOutlined(pointsOf(hub), 0, 2, tones.deep, tones.base);
    const Ellipse glint = scaled(hub, -hub.rx * 0.25f, 0.45f, 0.45f);
    fillRounded(
        pointsOf({{glint.centre.x, glint.centre.y - hub.ry * 0.4f}, glint.rx, glint.ry * 0.5f}), 0,
        tones.light);
    fillOutlined(pointsOf(scaled(hub, 0, 0.3f, 0.22f)), 0, 1.5f, tones.deep, tones.light);
}

// The clear pane of the windscreen in its frame.
void drawWindscreen(const Tones& tones) {
    const Path inside = outlined(windscreen, 5, tones, tones.base);
    fillOutlined(inset(inside, 6), 3, 2, tones.deep, tones.light);
}

void drawHood(const Tones& tones) {
    const Path inside = outlined(hood, 6, tones, tones.base);
    // A lit lip along the front and a gloss streak towards the windscreen.
    fillRounded(patch(inside, 0.04f, 0.96f, 0.86f, 1), 2, tones.light);
    fillRounded(patch(inside, 0.58f, 0.9f, 0.14f, 0.26f), 3, tones.light);
}

// Where the side panel's lower edge crosses a wheel, the panel is cut back in an arch that the
// tyre fills, with a lip round it: half an ellipse standing on the edge, leaning with it.
void cutArch(const Path& panel, Piece wheel, const Tones& tones) {
    const Ellipse tyre = tyreOf(wheel);
    const XY front = panel[3], back = panel[2];
    const float t = (tyre.centre.x - front.x) / (back.x - front.x);
    const XY foot = lerp(front, back, t);
    const float length = std::hypot(back.x - front.x, back.y - front.y);
    const XY along = {(back.x - front.x) / length, (back.y - front.y) / length};
    auto arch = [&](float width, float depth) {
        Path points;
        for (const XY& p : pointsOf({{0, 0}, width, depth}))
            points.push_back(
                {foot.x + along.x * p.x - along.y * p.y, foot.y + along.y * p.x + along.x * p.y});
        return points;
    };
    // Drawn with the source replacing what lies beneath, a clear fill erases.
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    fillRounded(arch(tyre.rx * 0.85f, archDepth), 0, al_map_rgba(0, 0, 0, 0));
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
    stroke(clipped(arch(tyre.rx * 0.85f + 1.5f, archDepth + 1.5f), inset(panel, 1)), 3.5f,
           tones.outline);
}

// The body's side: a lit shoulder, a door with its handle, a tail light and the two arches.
void drawSide(const Tones& tones) {
    const Path inside = outlined(side, 6, tones, tones.dark);
    fillRounded(patch(inside, 0.01f, 0.99f, 0, 0.15f), 3, tones.light);
    // The door's seam catches the light, which shows on the shadowed panel in every colour.
    strokeClosed(patch(inside, 0.2f, 0.56f, 0.2f, 0.84f), 2.5f, tones.light);
    stroke({at(inside, 0.44f, 0.3f), at(inside, 0.51f, 0.3f)}, 4, tones.light);
    fillOutlined(patch(inside, 0.95f, 0.995f, 0.22f, 0.42f), 2, 1, tones.outline,
                 al_map_rgb(255, 150, 40));
    cutArch(pieceOf(side), frontWheel, tones);
    cutArch(pieceOf(side), rearWheel, tones);
}

// The front face: a lit top lip, a grille with slats and two round headlights.
void drawFace(const Tones& tones) {
    const Path inside = outlined(grilleFace, 6, tones, tones.base);
    fillRounded(patch(inside, 0.02f, 0.98f, 0, 0.16f), 2, tones.light);
    const Path grille = patch(inside, 0.3f, 0.68f, 0.3f, 0.82f);
    fillOutlined(grille, 4, 2, tones.deep, tones.dark);
    for (float v : {0.3f, 0.5f, 0.7f})
        stroke({at(grille, 0.08f, v), at(grille, 0.92f, v)}, 2.5f, tones.deep);
    for (float u : {0.12f, 0.88f}) {
        const XY centre = at(inside, u, 0.52f);
        fillOutlined(pointsOf({centre, 10, 11}), 0, 2.5f, tones.deep, tones.light);
        fillRounded(pointsOf({{centre.x - 3, centre.y - 4}, 3, 3}), 0, tones.base);
    }
}

// The bumper: a lit top face, a shadowed lower edge, and the end that wraps round the corner.
void drawBumper(const Tones& tones) {
    const Path inside = outlined(bumper, 6, tones, tones.base);
    const Path front = {inside[0], inside[1], inside[3], inside[4]};
    const Path wrap = {inside[1], inside[2], inside[3]};
    fillRounded(clippedTo(wrap, inside), 1, tones.dark);
    fillRounded(patch(front, 0.01f, 0.97f, 0, 0.22f), 2, tones.light);
    fillRounded(patch(front, 0.01f, 0.97f, 0.84f, 1), 2, tones.dark);
}

// A bench seat: a padded backrest with two seams in front of a lit cushion.
void drawSeat(const Tones& tones) {
    const Path inside = outlined(seat, 6, tones, tones.light);
    const Path back = {inside[0], inside[1], lerp(inside[1], inside[2], 0.7f),
                       lerp(inside[0], inside[4], 0.55f)};
    fillOutlined(back, 6, 2, tones.deep, tones.base);
    const Path pad = inset(back, 2);
    fillRounded(patch(pad, 0.01f, 0.99f, 0, 0.18f), 4, tones.light);
    fillRounded(patch(pad, 0.93f, 1, 0.1f, 1), 2, tones.dark);
    for (float u : {1 / 3.0f, 2 / 3.0f})
        stroke({at(pad, u, 0.24f), at(pad, u, 0.9f)}, 2.5f, tones.deep);
}

void drawPart(const std::string& part, const Tones& tones) {
    if (part == "Pneu") {
        drawWheel(frontWheel, tones);
        drawWheel(rearWheel, tones);
    } else if (part == "Lataria") {
        drawWindscreen(tones);
        drawHood(tones);
        drawSide(tones);
    } else if (part == "Frente") {
        drawFace(tones);
    } else if (part == "Parachoque") {
        drawBumper(tones);
    } else {
        drawSeat(tones);
    }
}

// The part names in the order of their first polygon: Lataria, Parachoque, Pneu, Banco, Frente.
std::vector<std::string> partNames() {
    std::vector<std::string> names;
    for (const CarPolygon& polygon : carPolygons)
        if (std::find(names.begin(), names.end(), polygon.part) == names.end())
            names.push_back(polygon.part);
    return names;
}

bool writePart(const std::string& imagesDir, const std::string& part, const PaletteColor& colour) {
    Bitmap canvas = newSmoothCanvas(carLayerWidth, carLayerHeight);
    if (canvas)
        drawPart(part, tonesOf(colour));
    return saveImage(smoothed(canvas), imagesDir + "/" + part + "/" + part + colour.name + ".png");
}

// A canvas canopy high above the seat, held by three posts that stand behind the body, and
// the shadowed chassis that shows between the front face and the side panel. The canvas is
// one flat colour far from every paint colour, by which a car can be found on screen.
bool writeToldo(const std::string& imagesDir) {
    const ALLEGRO_COLOR cloth = al_map_rgb(185, 175, 150), seam = al_map_rgb(110, 100, 80);
    const ALLEGRO_COLOR metal = al_map_rgb(165, 168, 175), metalRim = al_map_rgb(80, 82, 90);
    Bitmap canvas = newSmoothCanvas(carLayerWidth, carLayerHeight);
    if (canvas) {
        fillRounded({{217, 158}, {177, 256}, {170, 260}, {162, 204}}, 0, al_map_rgb(55, 55, 62));
        for (float x : {128.0f, 312.0f, 362.0f}) {
            const float top = x < 200 ? 12 : 30, bottom = x < 200 ? 68 : x < 340 ? 108 : 118;
            fillOutlined({{x - 3, top}, {x + 3, top}, {x + 3, bottom}, {x - 3, bottom}}, 0, 1,
                         metalRim, metal);
        }
        const XY farFront = {120, 4}, nearFront = {314, 42}, nearBack = {372, 12};
        const XY farBack = {farFront.x + nearBack.x - nearFront.x,
                            farFront.y + nearBack.y - nearFront.y};
        auto below = [](XY p) { return XY{p.x, p.y + 11}; };
        // The valance hangs from the front and the near side, scalloped along its hem.
        for (const auto& [from, to] :
             {std::pair{farFront, nearFront}, std::pair{nearFront, nearBack}}) {
            const int scallops = int(std::hypot(to.x - from.x, to.y - from.y) / 16);
            for (int i = 0; i < scallops; ++i) {
                const XY middle = below(lerp(from, to, (i + 0.5f) / scallops));
                al_draw_filled_circle(middle.x, middle.y, 5.5f, seam);
                al_draw_filled_circle(middle.x, middle.y, 4.5f, cloth);
            }
            fillOutlined({from, to, below(to), below(from)}, 0, 1, seam, cloth);
        }
        fillOutlined({farBack, nearBack, nearFront, farFront}, 2, 1.5f, seam, cloth);
    }
    return saveImage(smoothed(canvas), imagesDir + "/Toldo/Toldo.png");
}

bool writeSwatch(const std::string& imagesDir, const PaletteColor& colour) {
    Bitmap swatch =
        newCanvas(swatchSize, swatchSize, al_map_rgb(colour.red, colour.green, colour.blue));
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

#pragma once

#include <vector>

#include <allegro5/allegro.h>

#include "CarPolygons.h"

// A point of a layer image, in the image's pixels.
struct XY {
    float x = 0; // to the right
    float y = 0; // downwards
};

// The corners of a closed shape, clockwise on screen, or the points of an open line.
using Path = std::vector<XY>;

// An axis-aligned ellipse.
struct Ellipse {
    XY centre;    // its middle
    float rx = 0; // half its width
    float ry = 0; // half its height
};

// The corners of a hit polygon.
Path pathOf(const CarPolygon& polygon);

// The point a fraction `t` of the way from `a` to `b`.
XY lerp(XY a, XY b, float t);

// A point of a four-cornered shape: `u` runs along its first edge, from corner 0 to corner 1,
// and `v` from that edge to the opposite one, from corner 0 to corner 3.
XY at(const Path& quad, float u, float v);

// The four-cornered piece of `quad` between `u0` and `u1` and between `v0` and `v1`.
Path patch(const Path& quad, float u0, float u1, float v0, float v1);

// The convex shape with every edge moved `distance` towards its inside.
Path inset(const Path& shape, float distance);

// Whether the point lies inside the convex shape.
bool contains(const Path& shape, XY point);

// How far the point lies inside the shape, measured to its nearest edge; negative outside.
float depthIn(const Path& shape, XY point);

// The points of the ellipse, clockwise on screen from its right-hand end.
Path pointsOf(const Ellipse& ellipse);

// The part of the convex `shape` that lies inside the convex `window`.
Path clippedTo(const Path& shape, const Path& window);

// The points of `line` that lie inside `shape`.
Path clipped(const Path& line, const Path& shape);

// Fills the convex shape with its corners rounded off to `radius`.
void fillRounded(const Path& shape, float radius, ALLEGRO_COLOR colour);

// Fills the convex shape with a rim `width` wide in `rim` and the rest in `fill`, corners
// rounded off to `radius`.
void fillOutlined(const Path& shape, float radius, float width, ALLEGRO_COLOR rim,
                  ALLEGRO_COLOR fill);

// Draws the open line `width` wide with rounded ends.
void stroke(const Path& line, float width, ALLEGRO_COLOR colour);

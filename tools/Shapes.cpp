/*
 * Geometry for drawing layer images: hit polygons become paths, points and pieces are taken inside
 * four-cornered shapes, and convex shapes are shrunk, tested, clipped, filled and stroked. Closed
 * paths are taken as clockwise on screen with y down. The sign in `depthIn` and the side
 * `clippedTo` keeps both depend on that winding, and fills reverse the corners before passing them
 * to Allegro. Rounded fills work by shrinking the shape by the radius, then tracing its outline
 * with a round-joined line twice the radius wide.
 */
#include "Shapes.h"

#include <cmath>

#include <allegro5/allegro_primitives.h>

namespace {

// The corners as Allegro takes them, in reverse: it fills only shapes whose corners run
// anticlockwise on screen.
std::vector<float> reversedCoordinates(const Path& shape) {
    std::vector<float> coordinates;
    for (auto corner = shape.rbegin(); corner != shape.rend(); ++corner) {
        coordinates.push_back(corner->x);
        coordinates.push_back(corner->y);
    }
    return coordinates;
}

} // namespace

Path pathOf(const CarPolygon& polygon) {
    Path path;
    for (int i = 0; i < polygon.vertexCount; ++i)
        path.push_back({polygon.vertices[i][0], polygon.vertices[i][1]});
    return path;
}

XY lerp(XY a, XY b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Bilinear: on the square (0,0),(10,0),(10,10),(0,10), u=0.5 and v=0.25 give
// lerp((5,0),(5,10),0.25) = (5,2.5).
XY at(const Path& quad, float u, float v) {
    return lerp(lerp(quad[0], quad[1], u), lerp(quad[3], quad[2], u), v);
}

Path patch(const Path& quad, float u0, float u1, float v0, float v1) {
    return {at(quad, u0, v0), at(quad, u1, v0), at(quad, u1, v1), at(quad, u0, v1)};
}

Path inset(const Path& shape, float distance) {
    const size_t n = shape.size();
    Path corners;
    for (size_t i = 0; i < n; ++i) {
        const XY previous = shape[(i + n - 1) % n], corner = shape[i], next = shape[(i + 1) % n];
        // Inward unit normals of the edges previous->corner and corner->next (y points down).
        const float ax = corner.x - previous.x, ay = corner.y - previous.y;
        const float bx = next.x - corner.x, by = next.y - corner.y;
        const float la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        // For the top edge of that square, a=(10,0), so the normal is (0,1): downwards, which is
        // inwards for clockwise corners.
        const float nax = -ay / la, nay = ax / la, nbx = -by / lb, nby = bx / lb;
        // The corner moves along the bisector far enough to lie `distance` from both edges.
        const float scale = distance / (1 + nax * nbx + nay * nby);
        corners.push_back({corner.x + (nax + nbx) * scale, corner.y + (nay + nby) * scale});
    }
    return corners;
}

float depthIn(const Path& shape, XY point) {
    // With no edges the result stays INFINITY, so `contains` is true for an empty shape.
    float nearest = INFINITY;
    for (size_t i = 0; i < shape.size(); ++i) {
        const XY a = shape[i], b = shape[(i + 1) % shape.size()];
        // Positive on the inner side of a clockwise edge. Edge (0,0)→(10,0) with point (5,5) gives
        // 50; divided by the length 10, that is 5 pixels deep.
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        nearest = std::fmin(nearest, cross / std::hypot(b.x - a.x, b.y - a.y));
    }
    return nearest;
}

bool contains(const Path& shape, XY point) {
    return depthIn(shape, point) > 0;
}

Path pointsOf(const Ellipse& ellipse) {
    constexpr int count = 96;
    Path points;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * ALLEGRO_PI * i / count;
        points.push_back({ellipse.centre.x + ellipse.rx * std::cos(angle),
                          ellipse.centre.y + ellipse.ry * std::sin(angle)});
    }
    return points;
}

Path clippedTo(const Path& shape, const Path& window) {
    Path kept = shape;
    // One edge of the window at a time cuts off what lies on its outer side.
    for (size_t i = 0; i < window.size() && !kept.empty(); ++i) {
        const Path edge = {window[i], window[(i + 1) % window.size()]};
        auto side = [&](XY p) {
            return (edge[1].x - edge[0].x) * (p.y - edge[0].y) -
                   (edge[1].y - edge[0].y) * (p.x - edge[0].x);
        };
        Path cut;
        for (size_t j = 0; j < kept.size(); ++j) {
            const XY a = kept[j], b = kept[(j + 1) % kept.size()];
            const float sa = side(a), sb = side(b);
            // Points on the edge itself (side 0) are kept. A crossing adds the point where the
            // side value reaches zero: sa=3, sb=-1 gives t=0.75.
            if (sa >= 0)
                cut.push_back(a);
            if ((sa >= 0) != (sb >= 0))
                cut.push_back(lerp(a, b, sa / (sa - sb)));
        }
        kept = cut;
    }
    return kept;
}

Path clipped(const Path& line, const Path& shape) {
    Path inside;
    for (const XY& point : line)
        if (contains(shape, point))
            inside.push_back(point);
    return inside;
}

void fillRounded(const Path& shape, float radius, ALLEGRO_COLOR colour) {
    const std::vector<float> core = reversedCoordinates(radius > 0 ? inset(shape, radius) : shape);
    const int count = int(core.size() / 2);
    al_draw_filled_polygon(core.data(), count, colour);
    if (radius > 0)
        al_draw_polygon(core.data(), count, ALLEGRO_LINE_JOIN_ROUND, colour, 2 * radius, 0);
}

void fillOutlined(const Path& shape, float radius, float width, ALLEGRO_COLOR rim,
                  ALLEGRO_COLOR fill) {
    fillRounded(shape, radius, rim);
    // The fill's corner radius shrinks by the rim width so it follows the rim's inner curve. At
    // zero, the fill is a plain polygon.
    fillRounded(inset(shape, width), std::fmax(radius - width, 0), fill);
}

void stroke(const Path& line, float width, ALLEGRO_COLOR colour) {
    std::vector<float> coordinates;
    for (const XY& point : line) {
        coordinates.push_back(point.x);
        coordinates.push_back(point.y);
    }
    // Coordinates are packed x,y pairs, hence the stride of two floats.
    al_draw_polyline(coordinates.data(), 2 * sizeof(float), int(line.size()),
                     ALLEGRO_LINE_JOIN_ROUND, ALLEGRO_LINE_CAP_ROUND, colour, width, 0);
}

/*
 * Builds mouse input by hand, feeds it to EventManager::updateEvents, and finds a point on each
 * car part where a click reaches that part alone. A click is three dispatches at one point:
 * motion, press, then release. Part points come from a scan of every second pixel of the car
 * layer. Each point is scored by how far it lies inside the part's polygons and outside every
 * other part's, and the best point is kept. The scan runs once, on the first call of partPoints,
 * and its results last for the program's life. Lookups by colour or part name give (-1, -1) when
 * nothing matches.
 */
#include "HandInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <allegro5/allegro.h>

#include "CarPolygons.h"
#include "EventManager.h"
#include "Jogadas.h"

namespace hand {

namespace {

// How far the point lies inside the clockwise polygon, to its nearest edge's line; negative
// when outside.
double margin(double x, double y, const CarPolygon& polygon) {
    // Taking the minimum over all edges gives the distance to the closest edge line, which is
    // positive only when the point lies on the inner side of every edge.
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < polygon.vertexCount; ++i) {
        const float* a = polygon.vertices[i];
        const float* b = polygon.vertices[(i + 1) % polygon.vertexCount];
        // The cross product of the edge with the vector from its start to the point, divided by
        // the edge's length, is the signed distance to the edge's line. For example, edge
        // (0,0)→(10,0) and point (3,4) give 10·4 − 0·3 = 40, and 40 / 10 = 4.
        const double cross = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
        nearest = std::min(nearest, cross / std::hypot(b[0] - a[0], b[1] - a[1]));
    }
    return nearest;
}

// How far the point stays inside the part's polygons and outside every other part's.
double clearance(double x, double y, const std::string& part) {
    // inside keeps the deepest of the part's own polygons, and outside keeps the nearest approach
    // to any other part's polygon. A part without a polygon stays at minus infinity.
    double inside = -std::numeric_limits<double>::infinity();
    double outside = std::numeric_limits<double>::infinity();
    for (const CarPolygon& polygon : carPolygons) {
        if (part == polygon.part)
            inside = std::max(inside, margin(x, y, polygon));
        else
            outside = std::min(outside, -margin(x, y, polygon));
    }
    // The smaller of the two counts, so a point scores well only when it is clear of both its own
    // edges and its neighbours.
    return std::min(inside, outside);
}

// Every other pixel is tried; of equally clear points the one farthest right, then lowest.
PartPoint clearestPoint(const std::string& part) {
    PartPoint best{part, {0, 0}};
    double bestClearance = -std::numeric_limits<double>::infinity();
    for (int y = 0; y < carLayerHeight; y += 2)
        for (int x = 0; x < carLayerWidth; x += 2) {
            const double c = clearance(x, y, part);
            const ScreenPoint here = {static_cast<float>(x), static_cast<float>(y)};
            if (c > bestClearance ||
                (c == bestClearance &&
                 std::make_pair(here.x, here.y) > std::make_pair(best.local.x, best.local.y))) {
                bestClearance = c;
                best = {part, here};
            }
        }
    return best;
}

} // namespace

void dispatch(unsigned type, int x, int y, unsigned button) {
    ALLEGRO_EVENT event{};
    event.type = type;
    event.mouse.button = button;
    // The event's own position is not read, only the state's: put it far off.
    event.mouse.x = -1000;
    event.mouse.y = -1000;
    // Zero-initialised, so apart from the position the state reports no button held.
    ALLEGRO_MOUSE_STATE state{};
    state.x = x;
    state.y = y;
    EventManager::updateEvents(event, state);
}

void click(int x, int y) {
    dispatch(ALLEGRO_EVENT_MOUSE_AXES, x, y);
    dispatch(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, x, y);
    dispatch(ALLEGRO_EVENT_MOUSE_BUTTON_UP, x, y);
}

void click(ScreenPoint point) {
    click(static_cast<int>(point.x), static_cast<int>(point.y));
}

ScreenPoint buttonCentre(ScreenPoint place) {
    return {place.x + buttonWidth / 2, place.y + buttonHeight / 2};
}

ScreenPoint swatchCentre(const std::string& colour) {
    for (const SwatchPlace& swatch : swatchPlaces)
        if (colour == swatch.colour)
            return {swatch.place.x + swatchSize / 2, swatch.place.y + swatchSize / 2};
    return {-1, -1};
}

const std::vector<PartPoint>& partPoints() {
    // Computed on the first call only, since each part costs a scan of the whole grid; later calls
    // return the same vector.
    static const std::vector<PartPoint> points = [] {
        std::vector<PartPoint> found;
        for (const char* part : Jogadas::partNames)
            found.push_back(clearestPoint(part));
        return found;
    }();
    return points;
}

ScreenPoint partPoint(const std::string& part) {
    for (const PartPoint& point : partPoints())
        if (point.part == part)
            return point.local;
    return {-1, -1};
}

} // namespace hand

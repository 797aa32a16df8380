#pragma once

#include <string>
#include <vector>

#include "ScreenLayout.h"

// Mouse input built by hand and fed to the event manager as the main loop would feed it, and
// the places on the screens where a click reaches one thing alone. Shared by the unit tests and
// the benchmarks, which drive the screens without an X server.
namespace hand {

// One mouse event of the given type and button with the mouse at (x, y), through
// EventManager::updateEvents.
void dispatch(unsigned type, int x, int y, unsigned button = 1);
// A motion to the point, then a press and a release there.
void click(int x, int y);
void click(ScreenPoint point);

// The middle of a button that stands at place.
ScreenPoint buttonCentre(ScreenPoint place);
// The middle of the swatch that selects colour; (-1, -1) for a colour without one.
ScreenPoint swatchCentre(const std::string& colour);

// A point of a car's layers, in layer coordinates, that shows and reaches one part alone.
struct PartPoint {
    std::string part;  // the part shown there
    ScreenPoint local; // the point, in the layer image's pixels
};

// For each part, in the order of Jogadas::partNames, the point of the layer grid that lies
// deepest inside its polygons and farthest from every other part's.
const std::vector<PartPoint>& partPoints();
// The point of the part named; (-1, -1) for a name that is no part.
ScreenPoint partPoint(const std::string& part);

} // namespace hand

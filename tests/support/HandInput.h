#pragma once

// Mouse input built by hand and fed to the event manager as the main loop would feed it, and
// the places on a car where a click reaches one part alone. Shared by the unit tests and the
// benchmarks, which drive the screens without an X server.
namespace hand {

// One mouse event of the given type at (x, y), through EventManager::updateEvents.
void dispatch(unsigned type, int x, int y);
// A motion to the point, then a press and a release there.
void click(int x, int y);

// A point of a car's layers, in layer coordinates, that shows and reaches one part alone.
struct PartPoint {
    const char* part; // the part shown there
    int x;            // layer x
    int y;            // layer y
};

inline constexpr PartPoint partPoints[5] = {{"Lataria", 140, 166},
                                            {"Parachoque", 124, 264},
                                            {"Pneu", 224, 264},
                                            {"Banco", 270, 90},
                                            {"Frente", 136, 218}};

} // namespace hand

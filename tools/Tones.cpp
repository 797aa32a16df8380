#include "Tones.h"

#include <cmath>

#include "Canvas.h"

namespace {

// How much nearer to its own colour than to any other a tone must stay, in RGB units, so
// that an anti-aliased blend of two tones still reads as the colour.
constexpr float readingMargin = 24;

float distance(const float a[3], const PaletteColor& b) {
    return std::hypot(a[0] - b.red, a[1] - b.green, a[2] - b.blue);
}

bool readsAs(const float rgb[3], const PaletteColor& colour) {
    const float own = distance(rgb, colour);
    auto fartherThanOwn = [&](const PaletteColor& other) {
        const bool same =
            other.red == colour.red && other.green == colour.green && other.blue == colour.blue;
        return same || distance(rgb, other) >= own + readingMargin;
    };
    for (const PaletteColor& other : paletteColors)
        if (!fartherThanOwn(other))
            return false;
    return fartherThanOwn(unpaintedColor);
}

// `colour` moved up to `wanted` of the way towards the grey level `target` (0 black, 255
// white), as far as it still reads as itself: yellow darkens only a little before it would
// read as orange, white cannot lighten at all.
ALLEGRO_COLOR toward(const PaletteColor& colour, float target, float wanted) {
    for (float t = wanted; t > 0; t -= 0.01f) {
        const float rgb[3] = {colour.red + (target - colour.red) * t,
                              colour.green + (target - colour.green) * t,
                              colour.blue + (target - colour.blue) * t};
        if (readsAs(rgb, colour))
            return al_map_rgb_f(rgb[0] / 255, rgb[1] / 255, rgb[2] / 255);
    }
    return al_map_rgb(colour.red, colour.green, colour.blue);
}

} // namespace

Tones tonesOf(const PaletteColor& colour) {
    const bool dim = colour.red + colour.green + colour.blue < 150;
    const ALLEGRO_COLOR base = al_map_rgb(colour.red, colour.green, colour.blue);
    // The unpainted near-black gets a grey rim, so that its shapes still read.
    const ALLEGRO_COLOR outline =
        dim ? al_map_rgb(110, 110, 115) : mix(base, al_map_rgb(0, 0, 0), 0.6f);
    // Grooves in the near-black show as lighter lines, since nothing is darker.
    const ALLEGRO_COLOR deep = dim ? toward(colour, 255, 0.25f) : toward(colour, 0, 0.4f);
    return {base, toward(colour, 255, 0.4f), toward(colour, 0, 0.22f), deep, outline};
}

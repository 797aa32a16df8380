#pragma once

#include <allegro5/allegro.h>

#include "PaletteColors.h"

// The tones a part of one paint colour is drawn in. Every tone but the outline is still
// nearer to the paint colour than to any other colour a part can have, so that the colour
// reads the same on every face.
struct Tones {
    ALLEGRO_COLOR base;    // the colour itself, on the faces that look at the viewer
    ALLEGRO_COLOR light;   // lit faces and highlights
    ALLEGRO_COLOR dark;    // faces turned away from the light
    ALLEGRO_COLOR deep;    // seams and grooves
    ALLEGRO_COLOR outline; // the rim of every shape, which lies near a part's edges only
};

// The tones of `colour`, which is one of the eight paint colours or the unpainted one.
Tones tonesOf(const PaletteColor& colour);

#pragma once

#include <string>

#include <allegro5/allegro.h>

#include "AllegroOwners.h"

// A memory bitmap of the given size, cleared to `background` and made the drawing target.
Bitmap newCanvas(int width, int height, ALLEGRO_COLOR background);

// How many canvas pixels a smooth canvas has along each side of one image pixel.
constexpr int supersampling = 4;

// A transparent canvas `supersampling` times the given size, made the drawing target with a
// transform that scales up, so that it is drawn on in the image's own pixels. Memory
// bitmaps are drawn without anti-aliasing; `smoothed` averages the canvas down instead.
Bitmap newSmoothCanvas(int width, int height);

// The image of a smooth canvas: every pixel the average of its canvas pixels, so that an edge
// that crosses a pixel leaves it partly covered.
Bitmap smoothed(const Bitmap& canvas);

// Writes the bitmap to `path` (PNG or JPEG by its extension); names the file on standard
// error when it cannot be written.
bool saveImage(const Bitmap& bitmap, const std::string& path);

// Creates a directory and its parents; names it on standard error when that fails.
bool makeDirectory(const std::string& path);

// `colour` with each channel scaled by `factor` (below 1 darkens), for outlines and shading.
ALLEGRO_COLOR shade(ALLEGRO_COLOR colour, float factor);

// The colour a fraction `t` of the way from `from` to `to`.
ALLEGRO_COLOR mix(ALLEGRO_COLOR from, ALLEGRO_COLOR to, float t);

#pragma once

#include <memory>
#include <string>

#include <allegro5/allegro.h>

// Destroys a bitmap when its owner goes away, so that no early return leaks one.
struct BitmapDeleter {
    void operator()(ALLEGRO_BITMAP* bitmap) const { al_destroy_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<ALLEGRO_BITMAP, BitmapDeleter>;

// A memory bitmap of the given size, cleared to `background` and made the drawing target.
Bitmap newCanvas(int width, int height, ALLEGRO_COLOR background);

// Writes the bitmap to `path` (PNG or JPEG by its extension); names the file on standard
// error when it cannot be written.
bool saveImage(const Bitmap& bitmap, const std::string& path);

// Creates a directory and its parents; names it on standard error when that fails.
bool makeDirectory(const std::string& path);

// `colour` with each channel scaled by `factor` (below 1 darkens), for outlines and shading.
ALLEGRO_COLOR shade(ALLEGRO_COLOR colour, float factor);

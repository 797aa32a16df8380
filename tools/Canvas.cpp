/*
 * Drawing and file helpers for the asset tool. A smooth image is made by drawing on the enlarged
 * canvas from newSmoothCanvas, which stays the target with its scaling transform. smoothed
 * averages that canvas down to the image's size, and saveImage writes the result. newCanvas gives
 * plain canvases of the final size, and shade and mix derive colours.
 */
#include "Canvas.h"

#include <algorithm>
#include <iostream>

namespace {

// Both bitmaps are locked in this format, so byte 3 of every pixel is alpha.
constexpr auto byteOrder = ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE; // red, green, blue, alpha

// Averages the supersampling-square of canvas pixels whose top-left is `from` into `to`. The
// canvas holds only opaque and cleared pixels, so the colour is the mean of the opaque ones
// and the alpha their share.
void averageSquare(const unsigned char* from, int pitch, unsigned char* to) {
    int sum[3] = {0, 0, 0}, opaque = 0;
    for (int dy = 0; dy < supersampling; ++dy) {
        for (int dx = 0; dx < supersampling; ++dx) {
            const unsigned char* pixel = from + dy * pitch + 4 * dx;
            // Cleared pixels are left out of the colour sum, so transparent black does not darken
            // an edge.
            if (pixel[3] == 0)
                continue;
            ++opaque;
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += pixel[channel];
        }
    }
    for (int channel = 0; channel < 3; ++channel)
        to[channel] = opaque ? (sum[channel] + opaque / 2) / opaque : 0;
    constexpr int squareArea = supersampling * supersampling;
    to[3] = (255 * opaque + squareArea / 2) / squareArea;
}

} // namespace

// On failure the null bitmap is returned and the drawing target is left as it was. On success the
// caller draws straight onto the new bitmap.
Bitmap newCanvas(int width, int height, ALLEGRO_COLOR background) {
    Bitmap bitmap(al_create_bitmap(width, height));
    if (bitmap) {
        al_set_target_bitmap(bitmap.get());
        al_clear_to_color(background);
    }
    return bitmap;
}

Bitmap newSmoothCanvas(int width, int height) {
    Bitmap canvas =
        newCanvas(width * supersampling, height * supersampling, al_map_rgba(0, 0, 0, 0));
    if (canvas) {
        ALLEGRO_TRANSFORM scale;
        al_identity_transform(&scale);
        // al_use_transform applies to the current target, which newCanvas has just made this
        // canvas.
        al_scale_transform(&scale, supersampling, supersampling);
        al_use_transform(&scale);
    }
    return canvas;
}

Bitmap smoothed(const Bitmap& canvas) {
    if (!canvas)
        return nullptr;
    // The division truncates, so a canvas that is 403 pixels wide gives a 100-pixel image and its
    // last 3 columns are ignored.
    const int width = al_get_bitmap_width(canvas.get()) / supersampling;
    const int height = al_get_bitmap_height(canvas.get()) / supersampling;
    Bitmap image(al_create_bitmap(width, height));
    if (!image)
        return nullptr;
    const ALLEGRO_LOCKED_REGION* from =
        al_lock_bitmap(canvas.get(), byteOrder, ALLEGRO_LOCK_READONLY);
    const ALLEGRO_LOCKED_REGION* to =
        al_lock_bitmap(image.get(), byteOrder, ALLEGRO_LOCK_WRITEONLY);
    for (int y = 0; y < height; ++y) {
        const auto* row =
            static_cast<const unsigned char*>(from->data) + y * supersampling * from->pitch;
        auto* out = static_cast<unsigned char*>(to->data) + y * to->pitch;
        for (int x = 0; x < width; ++x)
            averageSquare(row + 4 * supersampling * x, from->pitch, out + 4 * x);
    }
    al_unlock_bitmap(image.get());
    al_unlock_bitmap(canvas.get());
    return image;
}

bool saveImage(const Bitmap& bitmap, const std::string& path) {
    // A null bitmap is reported as a write failure without any attempt to save it.
    if (bitmap && al_save_bitmap(path.c_str(), bitmap.get()))
        return true;
    std::cerr << "make-assets: could not write " << path << std::endl;
    return false;
}

bool makeDirectory(const std::string& path) {
    if (al_make_directory(path.c_str()))
        return true;
    std::cerr << "make-assets: could not create " << path << std::endl;
    return false;
}

ALLEGRO_COLOR shade(ALLEGRO_COLOR colour, float factor) {
    // Channels are capped at 1 and alpha is kept, so 0.9 × 1.2 gives 1.0.
    return al_map_rgba_f(std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f),
                         std::min(colour.b * factor, 1.0f), colour.a);
}

ALLEGRO_COLOR mix(ALLEGRO_COLOR from, ALLEGRO_COLOR to, float t) {
    // t is not clamped, and alpha is mixed like the colour channels; t = 0 gives `from` and t = 1
    // gives `to`.
    return al_map_rgba_f(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                         from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t);
}

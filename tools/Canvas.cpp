#include "Canvas.h"

#include <algorithm>
#include <iostream>

Bitmap newCanvas(int width, int height, ALLEGRO_COLOR background) {
    Bitmap bitmap(al_create_bitmap(width, height));
    if (bitmap) {
        al_set_target_bitmap(bitmap.get());
        al_clear_to_color(background);
    }
    return bitmap;
}

bool saveImage(const Bitmap& bitmap, const std::string& path) {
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
    return al_map_rgba_f(std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f),
                         std::min(colour.b * factor, 1.0f), colour.a);
}

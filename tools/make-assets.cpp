// Draws every image the game opens into the directory named on the command line.
#include <iostream>
#include <string>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include "ButtonImages.h"
#include "Canvas.h"
#include "CarImages.h"
#include "SceneryImages.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-assets IMAGES_DIR" << std::endl;
        return 2;
    }
    if (!al_init() || !al_init_image_addon() || !al_init_primitives_addon() ||
        !al_init_font_addon() || !al_init_ttf_addon()) {
        std::cerr << "make-assets: could not start Allegro" << std::endl;
        return 1;
    }
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    const std::string dir = argv[1];
    if (!makeDirectory(dir))
        return 1;
    // Every group is written even when an earlier one fails, so that all failures are named.
    bool written = writeSceneryImages(dir);
    written = writeButtonImages(dir) && written;
    written = writeCarImages(dir) && written;
    return written ? 0 : 1;
}

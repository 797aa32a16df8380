// Draws every image the game opens into the directory named on the command line.
#include <iostream>
#include <string>

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>

namespace {

bool save(ALLEGRO_BITMAP* bitmap, const std::string& path) {
    if (al_save_bitmap(path.c_str(), bitmap))
        return true;
    std::cerr << "make-assets: could not write " << path << std::endl;
    return false;
}

bool drawBackground(const std::string& dir) {
    ALLEGRO_BITMAP* bitmap = al_create_bitmap(2400, 1400);
    al_set_target_bitmap(bitmap);
    al_clear_to_color(al_map_rgb(70, 130, 180));
    al_draw_filled_rectangle(0, 1000, 2400, 1400, al_map_rgb(60, 140, 60));
    const bool saved = save(bitmap, dir + "/MenuBack.jpg");
    al_destroy_bitmap(bitmap);
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make-assets IMAGES_DIR" << std::endl;
        return 2;
    }
    if (!al_init() || !al_init_image_addon() || !al_init_primitives_addon()) {
        std::cerr << "make-assets: could not start Allegro" << std::endl;
        return 1;
    }
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    const std::string dir = argv[1];
    if (!al_make_directory(dir.c_str())) {
        std::cerr << "make-assets: could not create " << dir << std::endl;
        return 1;
    }
    return drawBackground(dir) ? 0 : 1;
}

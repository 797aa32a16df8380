#include "Recorders.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include <allegro5/allegro_image.h>

TempImage::TempImage(int width, int height, ALLEGRO_COLOR colour) {
    static int count = 0;
    const char* tmp = std::getenv("TMPDIR");
    filePath = std::string(tmp ? tmp : "/tmp") + "/unit-" + std::to_string(getpid()) + "-" +
               std::to_string(count++) + ".png";
    al_init_image_addon();
    ALLEGRO_BITMAP* bitmap = al_create_bitmap(width, height);
    ALLEGRO_BITMAP* previous = al_get_target_bitmap();
    al_set_target_bitmap(bitmap);
    al_clear_to_color(colour);
    al_save_bitmap(filePath.c_str(), bitmap);
    al_set_target_bitmap(previous);
    al_destroy_bitmap(bitmap);
}

TempImage::~TempImage() {
    std::remove(filePath.c_str());
}

/*
 * Gives each test image a file name that no other image or test process shares, writes a
 * flat-coloured canvas there as a PNG, and deletes the file with the object.
 */
#include "Recorders.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include <allegro5/allegro_image.h>

#include "Canvas.h"

TempImage::TempImage(int width, int height, ALLEGRO_COLOR colour) {
    static int count = 0;
    const char* tmp = std::getenv("TMPDIR");
    // The process id and a running count keep names apart: the second image made by process 42 is
    // unit-42-1.png.
    filePath = std::string(tmp ? tmp : "/tmp") + "/unit-" + std::to_string(getpid()) + "-" +
               std::to_string(count++) + ".png";
    al_init_image_addon();
    const Canvas image(width, height, colour);
    al_save_bitmap(filePath.c_str(), image.get());
}

TempImage::~TempImage() {
    std::remove(filePath.c_str());
}

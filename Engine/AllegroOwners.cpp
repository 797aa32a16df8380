/*
 * Deleters that let smart pointers release Allegro bitmaps and fonts through Allegro's own destroy
 * calls.
 */
#include "AllegroOwners.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

void BitmapDeleter::operator()(ALLEGRO_BITMAP* bitmap) const {
    al_destroy_bitmap(bitmap);
}

void FontDeleter::operator()(ALLEGRO_FONT* font) const {
    al_destroy_font(font);
}

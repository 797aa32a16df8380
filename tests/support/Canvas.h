#pragma once

#include <allegro5/allegro.h>

// A memory bitmap that is the drawing target while it lives.
class Canvas {
public:
    Canvas(int width, int height, ALLEGRO_COLOR background) {
        bitmap = al_create_bitmap(width, height);
        previous = al_get_target_bitmap();
        al_set_target_bitmap(bitmap);
        al_clear_to_color(background);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        al_set_target_bitmap(previous);
        al_destroy_bitmap(bitmap);
    }

    // Makes this the drawing target again, after another canvas took over.
    void target() const { al_set_target_bitmap(bitmap); }
    ALLEGRO_BITMAP* get() const { return bitmap; }
    ALLEGRO_COLOR at(int x, int y) const { return al_get_pixel(bitmap, x, y); }
    int width() const { return al_get_bitmap_width(bitmap); }
    int height() const { return al_get_bitmap_height(bitmap); }

private:
    ALLEGRO_BITMAP* bitmap{nullptr};   // the target
    ALLEGRO_BITMAP* previous{nullptr}; // the target before this one
};

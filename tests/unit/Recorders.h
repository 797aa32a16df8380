#pragma once

#include <string>
#include <vector>

#include <allegro5/allegro.h>

#include "Drawable.h"

// A drawable that remembers every draw call and tells when it is destroyed.
class RecordingDrawable : public Drawable {
public:
    struct Call {
        Point position; // where the object asked to be drawn
        Point pivot;    // the pivot handed over
        Point scale;    // the scale handed over
        float rotation; // the rotation handed over
    };

    explicit RecordingDrawable(bool* destroyed = nullptr) : destroyed(destroyed) {}
    ~RecordingDrawable() override {
        if (destroyed)
            *destroyed = true;
    }

    void draw(Point position, Point pivot, Point scale, float rotation) override {
        calls.push_back({position, pivot, scale, rotation});
    }

    std::vector<Call> calls; // every draw call, oldest first

private:
    bool* destroyed; // set to true by the destructor, when given
};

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

    ALLEGRO_COLOR at(int x, int y) const { return al_get_pixel(bitmap, x, y); }
    int width() const { return al_get_bitmap_width(bitmap); }
    int height() const { return al_get_bitmap_height(bitmap); }

private:
    ALLEGRO_BITMAP* bitmap{nullptr};   // the target
    ALLEGRO_BITMAP* previous{nullptr}; // the target before this one
};

// A flat-coloured PNG file that the tests can load by path; removed with the object.
class TempImage {
public:
    TempImage(int width, int height, ALLEGRO_COLOR colour);
    TempImage(const TempImage&) = delete;
    TempImage& operator=(const TempImage&) = delete;
    ~TempImage();

    const char* path() const { return filePath.c_str(); }

private:
    std::string filePath; // where the image was written
};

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

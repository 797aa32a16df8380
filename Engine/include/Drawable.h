#pragma once

#include "Point.h"

// Anything an object can draw: sprites and labels.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void draw(Point position, Point pivot, Point scale, float rotation);
};

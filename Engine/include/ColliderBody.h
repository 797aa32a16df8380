#pragma once

#include "Point.h"

// A hit area that knows nothing of where it is drawn: the test hands it an origin and a scale.
class ColliderBody {
public:
    virtual ~ColliderBody();

    virtual void setPosition(float x, float y) = 0;
    virtual Point getPosition() const = 0;
    // Whether the screen point lies inside the area placed at origin with the given scale.
    virtual bool isInside(Point point, Point origin, Point scale) const = 0;
};

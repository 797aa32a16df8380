/*
 * Keeps an object's local position and scale and composes them up the parent chain, with no
 * rotation. Positions add and scales multiply. A child at (10, 5) under a parent at (100, 50) sits
 * at (110, 55).
 */
#include "Transformable.h"

void Transformable::setPosition(float x, float y) {
    position = Point(x, y);
}

void Transformable::setPosition(Point pos) {
    position = pos;
}

void Transformable::setScale(float x, float y) {
    scale = Point(x, y);
}

Point Transformable::getGlobalPosition() const {
    if (!parent)
        return position;
    const Point base = parent->getGlobalPosition();
    return Point(position.x + base.x, position.y + base.y);
}

Point Transformable::getGlobalScale() const {
    if (!parent)
        return scale;
    const Point base = parent->getGlobalScale();
    return Point(scale.x * base.x, scale.y * base.y);
}

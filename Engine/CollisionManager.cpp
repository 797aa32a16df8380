#include "CollisionManager.h"

#include <cstdint>
#include <iostream>

#include "Object.h"

namespace {

// The far corner of an object's box, in whole pixels.
struct Radius {
    std::int32_t x; // right edge
    std::int32_t y; // bottom edge
};

// The sums are taken exactly and then truncated toward zero.
Radius farCorner(const Object* obj) {
    return {static_cast<std::int32_t>(static_cast<double>(obj->getPosX()) + obj->getWidth()),
            static_cast<std::int32_t>(static_cast<double>(obj->getPosY()) + obj->getHeight())};
}

bool between(double value, double low, double high) {
    return low <= value && value <= high;
}

// Whether an edge of the inner box lies within the outer box on both axes.
bool edgesWithin(const Object* outer, Radius outerRadius, const Object* inner, Radius innerRadius) {
    const bool horizontal = between(inner->getPosX(), outer->getPosX(), outerRadius.x) ||
                            between(innerRadius.x, outer->getPosX(), outerRadius.x);
    const bool vertical = between(inner->getPosY(), outer->getPosY(), outerRadius.y) ||
                          between(innerRadius.y, outer->getPosY(), outerRadius.y);
    return horizontal && vertical;
}

} // namespace

void CollisionManager::VerifyCollision(Object* obj1, Object* obj2) {
    bool collision = false;
    const Radius radius1 = farCorner(obj1);
    const Radius radius2 = farCorner(obj2);
    if (edgesWithin(obj1, radius1, obj2, radius2))
        collision = true;
    else if (edgesWithin(obj2, radius2, obj1, radius1))
        collision = true;
    if (!collision)
        return;
    std::cout << "colisao" << std::endl;
    obj1->onCollision(obj2);
    obj2->onCollision(obj1);
}

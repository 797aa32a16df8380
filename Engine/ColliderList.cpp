#include "ColliderList.h"

#include "ColliderBody.h"

ColliderList::ColliderList(Transformable* owner) {
    setParent(owner);
}

void ColliderList::addColliderBody(ColliderBody* body) {
    ColliderBodyList.push_back(body);
}

void ColliderList::addColliderBody(ColliderBody& body) {
    ColliderBodyList.push_back(&body);
}

bool ColliderList::isInsideAll(float x, float y) const {
    // The owner's flag decides: a scale-fixed owner is drawn, and so hit, at the local scale.
    const bool scaleFixed = parent && parent->isScaleFixed();
    const Point scale = scaleFixed ? getScale() : getGlobalScale();
    const Point origin = getGlobalPosition();
    for (const ColliderBody* body : ColliderBodyList)
        if (body->isInside(Point(x, y), origin, scale))
            return true;
    return false;
}

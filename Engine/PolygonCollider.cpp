#include "PolygonCollider.h"

namespace {

// A corner placed on screen, with its y negated so that the edge normals face y-up.
Point placedYUp(Point corner, Point origin, Point scale) {
    const float x = corner.x * scale.x + origin.x;
    const float y = corner.y * scale.y + origin.y;
    return Point(x, -y);
}

// The point's coordinate along the normal of edge a to b, all in the y-up frame. Zero or
// more means the point is on the edge's outer side or on its line; a zero-length edge gives
// NaN, which excludes nothing.
float alongNormal(Point point, Point a, Point b) {
    const float normalX = a.y - b.y;
    const float normalY = b.x - a.x;
    const float dot = (point.x - a.x) * normalX + (point.y - a.y) * normalY;
    const float length2 = normalX * normalX + normalY * normalY;
    return dot / length2;
}

} // namespace

PolygonCollider::~PolygonCollider() {
    Point discarded;
    while (!noVertex())
        pop(discarded);
}

bool PolygonCollider::isInside(Point point, Point origin, Point scale) const {
    const Point pointYUp(point.x, -point.y);
    for (const vertex* corner = first; corner; corner = corner->next) {
        const vertex* following = corner->next ? corner->next : first;
        const Point a = placedYUp(corner->info, origin, scale);
        const Point b = placedYUp(following->info, origin, scale);
        if (alongNormal(pointYUp, a, b) >= 0)
            return false;
    }
    return true;
}

void PolygonCollider::addVertex(float x, float y) {
    addVertex(Point(x, y));
}

void PolygonCollider::addVertex(Point x) {
    vertex* added = new vertex{x, nullptr};
    if (!first) {
        first = added;
        return;
    }
    vertex* last = first;
    while (last->next)
        last = last->next;
    last->next = added;
}

bool PolygonCollider::pop(Point& x) {
    if (!first)
        return false;
    vertex* head = first;
    x = head->info;
    first = head->next;
    delete head;
    return true;
}

void PolygonCollider::peek(Point& x) const {
    if (first)
        x = first->info;
}

void addRectangle(PolygonCollider& polygon, float width, float height) {
    polygon.addVertex(0, 0);
    polygon.addVertex(width, 0);
    polygon.addVertex(width, height);
    polygon.addVertex(0, height);
}

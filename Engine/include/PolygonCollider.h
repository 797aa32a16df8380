#pragma once

#include "ColliderBody.h"
#include "Point.h"

// One corner of a polygon, chained to the next.
struct vertex {
    Point info;            // the corner, in the owner's local unscaled pixels (y down)
    vertex* next{nullptr}; // the next corner; null for the last
};

// A closed polygon whose corners run clockwise on screen; its inside excludes the border.
class PolygonCollider : public ColliderBody {
public:
    PolygonCollider() = default;
    PolygonCollider(const PolygonCollider&) = delete;
    PolygonCollider& operator=(const PolygonCollider&) = delete;
    ~PolygonCollider() override;

    void setPosition(float x, float y) override { position = Point(x, y); }
    Point getPosition() const override { return position; }
    bool isInside(Point point, Point origin, Point scale) const override;

    // The corners form a first-in first-out queue: added at the tail, read at the head.
    void addVertex(float x, float y);
    void addVertex(Point x);
    bool pop(Point& x);
    void peek(Point& x) const;
    bool noVertex() const { return first == nullptr; }

private:
    Point position;            // the body's own position; the hit test does not use it
    vertex* iterator{nullptr}; // a cursor into the chain; no operation moves it
    vertex* first{nullptr};    // the oldest corner, head of the owned chain; null when empty
};

// Adds the corners of a width by height rectangle with its top-left corner at the origin,
// clockwise on screen, so that its inside is the rectangle without its border.
void addRectangle(PolygonCollider& polygon, float width, float height);

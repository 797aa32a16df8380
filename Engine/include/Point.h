#pragma once

// A 2-D point or vector: positions, scales, velocities, pivots and polygon corners.
class Point {
public:
    Point() = default;
    Point(float x, float y);
    Point(const Point&) = default;
    Point& operator=(const Point&) = default;
    virtual ~Point() = default;

    float getX() const { return x; }
    float getY() const { return y; }
    void setX(float value) { x = value; }
    void setY(float value) { y = value; }

    float y{0}; // vertical coordinate, down is positive
    float x{0}; // horizontal coordinate, right is positive
};

#pragma once

#include "Point.h"

// Local position, rotation and scale, relative to an optional parent.
class Transformable {
public:
    Transformable() = default;
    virtual ~Transformable() = default;

    void setPosition(float x, float y);
    void setPosition(Point pos);
    Point getPosition() const { return position; }
    float getPosX() const { return position.x; }
    float getPosY() const { return position.y; }

    void setRotation(float rot) { rotation = rot; }
    float getRotation() const { return rotation; }

    void setScale(float x, float y);
    void setScale(Point newScale) { scale = newScale; }
    Point getScale() const { return scale; }

    // The sums and products along the parent chain; the parent's rotation never enters.
    Point getGlobalPosition() const;
    Point getGlobalScale() const;

    void setParent(Transformable* newParent) { parent = newParent; }
    bool isScaleFixed() const { return scaleFixed; }
    void setScaleFixed(bool fixed) { scaleFixed = fixed; }

protected:
    void resetParent() { parent = nullptr; }

    Transformable* parent{nullptr}; // what this transform is relative to; not owned

private:
    bool scaleFixed{false}; // draw an object with its local scale instead of its global one
    Point position;         // offset from the parent's global position, or screen pixels
    float rotation{0};      // radians, handed unchanged to the drawable
    Point scale{1, 1};      // local scale factors
};

#pragma once

#include "ColliderList.h"
#include "MouseListener.h"
#include "Object.h"
#include "PolygonCollider.h"

class Scene;

// A clickable image whose hit area is the rectangle of its picture.
class Button : public Object, public MouseListener {
public:
    Button(Scene* scene, float x, float y, const char* image);
    virtual ~Button() = default;

private:
    ColliderList lista{this}; // the hit area; holds poly
    PolygonCollider poly;     // the picture's rectangle, in the button's own coordinates
};

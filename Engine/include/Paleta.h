#pragma once

#include <string>

#include "ColliderList.h"
#include "MouseListener.h"
#include "Object.h"
#include "PolygonCollider.h"

class Scene;

// A colour swatch: pressing it selects its colour.
class Paleta : public Object, public MouseListener {
public:
    Paleta(Scene* scene, float x, float y, std::string cor);
    virtual ~Paleta() = default;

    virtual void onMouseDown() override;

private:
    PolygonCollider polyTeste; // the swatch's square, swatchSize wide, in its own coordinates
    ColliderList lista{this};  // the hit area; holds polyTeste
    std::string color;         // the colour the swatch selects
};

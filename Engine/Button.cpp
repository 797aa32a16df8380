#include "Button.h"

Button::Button(Scene* scene, float x, float y, const char* image) : Object(scene) {
    setSprite(image);
    setPosition(x, y);
    // Taken once: the rectangle lies in local coordinates, so it follows the button.
    const float w = getWidth();
    const float h = getHeight();
    poly.addVertex(0, 0);
    poly.addVertex(w, 0);
    poly.addVertex(w, h);
    poly.addVertex(0, h);
    lista.addColliderBody(&poly);
    setTargetColliderList(lista);
}

#include "Button.h"

#include "Sprite.h"

Button::Button(Scene* scene, float x, float y, const char* image) : Object(scene) {
    setSprite(image);
    setPosition(x, y);
    setTargetColliderList(lista);
    // Without its picture the rectangle would shrink to one point, and a polygon of repeated
    // corners holds every point: a button that shows nothing takes no press instead.
    if (!static_cast<const Sprite*>(drawable)->getAllegroBitmap())
        return;
    // Taken once: the rectangle lies in local coordinates, so it follows the button.
    addRectangle(poly, getWidth(), getHeight());
    lista.addColliderBody(&poly);
}

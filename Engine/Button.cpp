#include "Button.h"

Button::Button(Scene* scene, float x, float y, const char* image) : Object(scene) {
    setSprite(image);
    setPosition(x, y);
    setTargetColliderList(lista);
    // A picture that failed to load measures 0 by 0, and a polygon of repeated corners holds
    // every point: a button that shows nothing takes no press instead.
    if (getWidth() == 0 || getHeight() == 0)
        return;
    // Taken once: the rectangle lies in local coordinates, so it follows the button.
    addRectangle(poly, getWidth(), getHeight());
    lista.addColliderBody(&poly);
}

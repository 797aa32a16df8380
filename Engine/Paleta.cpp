#include "Paleta.h"

#include <iostream>

#include "ColorManager.h"
#include "ScreenLayout.h"

Paleta::Paleta(Scene* scene, float x, float y, std::string cor) : Object(scene) {
    setPosition(x, y);
    setSprite(("images/Paleta/" + cor + ".png").c_str());
    setTargetColliderList(lista);
    // A swatch whose picture failed to load measures 0 by 0: it shows no colour and selects none.
    if (getWidth() > 0) {
        addRectangle(polyTeste, swatchSize, swatchSize);
        lista.addColliderBody(&polyTeste);
    }
    color = cor;
}

void Paleta::onMouseDown() {
    ColorManager::setColor(color);
    std::cout << color << std::endl;
}

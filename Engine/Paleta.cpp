#include "Paleta.h"

#include <iostream>

#include "ColorManager.h"
#include "ScreenLayout.h"
#include "Sprite.h"

Paleta::Paleta(Scene* scene, float x, float y, std::string cor) : Object(scene) {
    setPosition(x, y);
    setSprite(("images/Paleta/" + cor + ".png").c_str());
    setTargetColliderList(lista);
    // A swatch that shows no colour selects none: its hit area stays empty.
    if (static_cast<const Sprite*>(drawable)->getAllegroBitmap()) {
        addRectangle(polyTeste, swatchSize, swatchSize);
        lista.addColliderBody(&polyTeste);
    }
    color = cor;
}

void Paleta::onMouseDown() {
    ColorManager::setColor(color);
    std::cout << color << std::endl;
}

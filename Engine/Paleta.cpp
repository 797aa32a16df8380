#include "Paleta.h"

#include <iostream>

#include "ColorManager.h"
#include "Sprite.h"

Paleta::Paleta(Scene* scene, float x, float y, std::string cor) : Object(scene) {
    setPosition(x, y);
    setSprite(("images/Paleta/" + cor + ".png").c_str());
    setTargetColliderList(lista);
    // A swatch that shows no colour selects none: its hit area stays empty.
    if (static_cast<const Sprite*>(drawable)->getAllegroBitmap()) {
        polyTeste.addVertex(0, 0);
        polyTeste.addVertex(50, 0);
        polyTeste.addVertex(50, 50);
        polyTeste.addVertex(0, 50);
        lista.addColliderBody(&polyTeste);
    }
    color = cor;
}

void Paleta::onMouseDown() {
    ColorManager::setColor(color);
    std::cout << color << std::endl;
}

/*
 * A button showing the Iniciar picture that, when pressed, makes a new PaintingScene the running
 * scene and drops the old one.
 */
#include "PlayButton.h"

#include <iostream>

#include "GameManager.h"
#include "PaintingScene.h"

PlayButton::PlayButton(Scene* scene, float x, float y)
    : Button(scene, x, y, "images/Iniciar.jpg") {}

void PlayButton::onMouseDown(bool) {
    GameManager::setRunningScene(new PaintingScene, 1);
    std::cout << "Clicou no Jogar" << std::flush;
}

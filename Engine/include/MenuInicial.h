#pragma once

#include "ExitButton.h"
#include "Label.h"
#include "Object.h"
#include "PlayButton.h"
#include "Scene.h"
#include "ScreenLayout.h"

// The start menu: the background and the play and quit buttons.
class MenuInicial : public Scene {
public:
    MenuInicial();
    virtual ~MenuInicial() = default;

private:
    Object background{this}; // the menu picture, drawn at half size
    Object texto{this};      // holds the menu's label
    Label* lab{
        new Label("fonts/!MISQOT.ttf")}; // the menu's label, never given a text; owned by texto
    PlayButton Jogar{this, playButtonPlace.x, playButtonPlace.y}; // starts a game
    ExitButton Sair{this, exitButtonPlace.x, exitButtonPlace.y};  // ends the program
};

#pragma once

#include "ExitButton.h"
#include "Label.h"
#include "Object.h"
#include "PlayButton.h"
#include "Scene.h"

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
    PlayButton Jogar{this, 400, 15};     // starts a game
    ExitButton Sair{this, 600, 15};      // ends the program
};

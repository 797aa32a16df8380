/*
 * Sets up the first menu: a half-scale background and a placed title label.
 */
#include "MenuInicial.h"

MenuInicial::MenuInicial() {
    background.setSprite("images/MenuBack.jpg");
    background.setScale(0.5, 0.5);
    texto.setDrawable(lab);
    texto.setPosition(menuTitlePlace.x, menuTitlePlace.y);
}

/*
 * A button showing the Sair picture that ends the process when pressed.
 */
#include "ExitButton.h"

#include <cstdlib>

ExitButton::ExitButton(Scene* scene, float x, float y) : Button(scene, x, y, "images/Sair.jpg") {}

void ExitButton::onMouseDown() {
    std::exit(0);
}

/*
 * Holds the chosen colour, starting as the unpainted colour's name, shared through static
 * accessors.
 */
#include "ColorManager.h"

#include <utility>

#include "PaletteColors.h"

std::string ColorManager::CorAtual = unpaintedColor.name;

void ColorManager::setColor(std::string cor) {
    CorAtual = std::move(cor);
}

std::string ColorManager::getColor() {
    return CorAtual;
}

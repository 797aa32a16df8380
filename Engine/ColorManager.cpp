#include "ColorManager.h"

#include <utility>

std::string ColorManager::CorAtual = "Black";

void ColorManager::setColor(std::string cor) {
    CorAtual = std::move(cor);
}

std::string ColorManager::getColor() {
    return CorAtual;
}

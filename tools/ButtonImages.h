#pragma once

#include <string>

// Writes the play, quit, continue and finish buttons (Iniciar, Sair, Decorei and Feito.jpg).
bool writeButtonImages(const std::string& imagesDir);

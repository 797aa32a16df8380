#pragma once

#include <string>

// Writes the screens' backdrops and the end screen's board: MenuBack.jpg, image10.png,
// road.png and quadro.png.
bool writeSceneryImages(const std::string& imagesDir);

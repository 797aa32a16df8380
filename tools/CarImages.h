#pragma once

#include <string>

// Writes the swatches (images/Paleta), the five paintable car layers in the nine colours
// (images/<Part>/<Part><Colour>.png) and the awning layer (images/Toldo/Toldo.png).
bool writeCarImages(const std::string& imagesDir);

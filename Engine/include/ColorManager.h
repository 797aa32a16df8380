#pragma once

#include <string>

// The colour currently selected on the palette: set by a swatch press, read by a car part.
// Nothing resets it, so a new game opens with the colour chosen last.
class ColorManager {
public:
    ColorManager() = default;
    virtual ~ColorManager() = default;

    static void setColor(std::string cor);
    static std::string getColor();

private:
    static std::string CorAtual; // the selected colour; "Black" until the first swatch press
};

#pragma once

#include <string>

struct ALLEGRO_FONT;

#include "Drawable.h"

// A text drawn in black, left-aligned, with a TrueType font loaded at height 40.
class Label : public Drawable {
public:
    explicit Label(std::string fontPath);
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;
    virtual ~Label();

    void setText(std::string newText) { text = newText; }
    void setFontHeight(int font) { fontHeight = font; }
    void setFontPath(std::string) {}

    // Draws from the position; the pivot, the scale and the rotation do not apply to text.
    virtual void draw(Point position, Point pivot, Point scale, float rotation) override;

private:
    ALLEGRO_FONT* font{nullptr}; // loaded by the constructor; owned; null when it failed
    std::string text;            // what is drawn
    std::string fontPath;        // stays empty
    int fontHeight{40};          // the size the font was loaded at
};

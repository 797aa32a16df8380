/*
 * Draws the four menu buttons and writes each one as an image file in the given directory.
 * writeButtonImages loads the bold font once and passes it to writeButton for each entry of the
 * look table. writeButton draws the button's layers on a fresh canvas and saves it.
 */
#include "ButtonImages.h"

#include <iostream>

#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include "AllegroOwners.h"
#include "Canvas.h"
#include "ScreenLayout.h"

namespace {

struct ButtonLook {
    const char* file;      // the image's file name
    const char* word;      // the word on the button
    unsigned char face[3]; // the button's RGB colour
};

// Each entry becomes one file in imagesDir, named by `file`.
constexpr ButtonLook buttons[] = {
    {"Iniciar.jpg", "Jogar", {40, 140, 70}},
    {"Sair.jpg", "Sair", {170, 50, 50}},
    {"Decorei.jpg", "Decorei", {40, 90, 170}},
    {"Feito.jpg", "Feito", {200, 110, 20}},
};

// The canvas is cleared to the half-dark face colour, which is left showing as a 3-pixel border
// round the rounded face. A lighter band covers the upper half, and the word is drawn twice: a
// dark copy 2 pixels down and right as its shadow, then the light word.
bool writeButton(const std::string& imagesDir, const ButtonLook& look, ALLEGRO_FONT* font) {
    const ALLEGRO_COLOR face = al_map_rgb(look.face[0], look.face[1], look.face[2]);
    Bitmap button = newCanvas(buttonWidth, buttonHeight, shade(face, 0.5f));
    al_draw_filled_rounded_rectangle(3, 3, buttonWidth - 3, buttonHeight - 3, 8, 8, face);
    al_draw_filled_rounded_rectangle(7, 6, buttonWidth - 7, buttonHeight / 2, 6, 6,
                                     shade(face, 1.2f));
    // This centres the font's line box vertically on the button.
    const float textY = (buttonHeight - al_get_font_line_height(font)) / 2.0f;
    al_draw_text(font, al_map_rgb(30, 30, 30), buttonWidth / 2.0f + 2, textY + 2,
                 ALLEGRO_ALIGN_CENTRE, look.word);
    al_draw_text(font, al_map_rgb(250, 250, 245), buttonWidth / 2.0f, textY, ALLEGRO_ALIGN_CENTRE,
                 look.word);
    return saveImage(button, imagesDir + "/" + look.file);
}

} // namespace

bool writeButtonImages(const std::string& imagesDir) {
    const std::string fontPath = std::string(DEJAVU_DIR) + "/DejaVuSans-Bold.ttf";
    Font font(al_load_ttf_font(fontPath.c_str(), 32, 0));
    if (!font) {
        std::cerr << "make-assets: could not load " << fontPath << std::endl;
        return false;
    }
    bool written = true;
    // writeButton is called before `&&`, so one failed file does not stop the rest from being
    // written.
    for (const ButtonLook& look : buttons)
        written = writeButton(imagesDir, look, font.get()) && written;
    return written;
}

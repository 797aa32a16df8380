/*
 * Text drawn in black, left-aligned at the given position, in a TrueType font loaded at
 * construction; if the font fails to load the label draws nothing.
 */
#include "Label.h"

#include <iostream>

#include <allegro5/allegro_ttf.h>

Label::Label(std::string path) {
    al_init_font_addon();
    al_init_ttf_addon();
    font = al_load_ttf_font(path.c_str(), fontHeight, 0);
    if (!font)
        std::cerr << "painting-game: could not load font " << path << std::endl;
}

Label::~Label() {
    if (font)
        al_destroy_font(font);
}

void Label::draw(Point position, Point, Point, float) {
    if (!font)
        return;
    ALLEGRO_USTR* string = al_ustr_new(text.c_str());
    al_draw_ustr(font, al_map_rgb(0, 0, 0), position.x, position.y, ALLEGRO_ALIGN_LEFT, string);
    al_ustr_free(string);
}

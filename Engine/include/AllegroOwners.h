#pragma once

#include <memory>

struct ALLEGRO_BITMAP;
struct ALLEGRO_FONT;

// Destroys a bitmap when its owner goes away, so that no early return leaks one.
struct BitmapDeleter {
    void operator()(ALLEGRO_BITMAP* bitmap) const;
};
using Bitmap = std::unique_ptr<ALLEGRO_BITMAP, BitmapDeleter>;

// Destroys a font when its owner goes away.
struct FontDeleter {
    void operator()(ALLEGRO_FONT* font) const;
};
using Font = std::unique_ptr<ALLEGRO_FONT, FontDeleter>;

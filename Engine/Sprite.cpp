/*
 * Holds the Allegro bitmaps loaded for a sprite, with one current frame. When the sprite is
 * animated, a timer advances that frame, and draw shows it with flips, scale and rotation. A path
 * that fails to load is skipped, so the list can be shorter than the paths given, or empty. An
 * empty sprite draws nothing. Destruction frees every loaded bitmap.
 */
#include "Sprite.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>

Sprite::Sprite(const char* bitmapAdd) {
    al_init_image_addon();
    addBitmap(bitmapAdd);
    listIterator = bitmapList.begin();
}

Sprite::Sprite(std::string* addressArray, int aSize) {
    al_init_image_addon();
    for (int i = 0; i < aSize; ++i)
        addBitmap(addressArray[i].c_str());
    listIterator = bitmapList.begin();
}

Sprite::Sprite(std::string* addressArray, int aSize, float animTime) : Sprite(addressArray, aSize) {
    animated = true;
    setAnimationTime(animTime);
}

Sprite::~Sprite() {
    for (ALLEGRO_BITMAP* bitmap : bitmapList)
        al_destroy_bitmap(bitmap);
}

bool Sprite::addBitmap(const char* bitmapAdd) {
    ALLEGRO_BITMAP* bitmap = al_load_bitmap(bitmapAdd);
    if (!bitmap)
        return false;
    bitmapList.push_back(bitmap);
    // A sprite that had no frame takes its first one as the current frame.
    if (bitmapList.size() == 1)
        listIterator = bitmapList.begin();
    return true;
}

ALLEGRO_BITMAP* Sprite::getAllegroBitmap() const {
    return bitmapList.empty() ? nullptr : *listIterator;
}

void Sprite::next() {
    if (bitmapList.empty())
        return;
    // After the last frame the sprite wraps back to the first.
    if (++listIterator == bitmapList.end())
        listIterator = bitmapList.begin();
}

void Sprite::updateTimer(float deltaTime) {
    timer += deltaTime;
    // An animation time of 0.6 s over three frames gives 0.2 s per frame.
    const float frameTime = animationTime / static_cast<float>(bitmapList.size());
    if (timer >= frameTime && animationTime > 0 && isAnimated()) {
        // Leftover time past frameTime is dropped, not carried into the next frame.
        timer = 0;
        next();
    }
}

void Sprite::draw(Point position, Point pivot, Point scale, float rotation) {
    ALLEGRO_BITMAP* bitmap = getAllegroBitmap();
    if (!bitmap)
        return;
    int flag = 0;
    if (isFipledOnX())
        flag += ALLEGRO_FLIP_HORIZONTAL;
    if (isFipledOnY())
        flag += ALLEGRO_FLIP_VERTICAL;
    // Allegro places the bitmap's pivot at the destination, so at scale 1 the unrotated top-left
    // corner lands on position.
    const float destX = position.x + pivot.x;
    const float destY = position.y + pivot.y;
    al_draw_scaled_rotated_bitmap(bitmap, pivot.x, pivot.y, destX, destY, scale.x, scale.y,
                                  rotation, flag);
}

#pragma once

#include <list>
#include <string>

struct ALLEGRO_BITMAP;

#include "Drawable.h"

// One or more bitmaps loaded from image files, drawn scaled and rotated about the pivot.
class Sprite : public Drawable {
public:
    explicit Sprite(const char* bitmapAdd);
    Sprite(std::string* addressArray, int aSize);
    Sprite(std::string* addressArray, int aSize, float animTime);
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;
    virtual ~Sprite();

    bool addBitmap(const char* bitmapAdd);
    // The current frame's bitmap; null when no image could be loaded.
    ALLEGRO_BITMAP* getAllegroBitmap() const;
    void next();
    void updateTimer(float deltaTime);

    void setAnimationTime(float time) { animationTime = time; }
    float getAnimationTime() const { return animationTime; }
    bool isAnimated() const { return animated; }
    void setAnimated(bool animate) { animated = animate; }
    void setFlipOnX(bool flip) { flipedOnX = flip; }
    void setFlipOnY(bool flip) { flipedOnY = flip; }
    bool isFipledOnX() const { return flipedOnX; }
    bool isFipledOnY() const { return flipedOnY; }

    virtual void draw(Point position, Point pivot, Point scale, float rotation) override;

private:
    std::list<ALLEGRO_BITMAP*> bitmapList;             // the frames, in load order; owned
    std::list<ALLEGRO_BITMAP*>::iterator listIterator; // the current frame
    bool animated{false};                              // whether updateTimer advances the frames
    float animationTime{0}; // length of one whole cycle through the frames
    float timer{0};         // time gathered towards the next frame
    bool flipedOnX{false};  // draw mirrored left to right
    bool flipedOnY{false};  // draw mirrored top to bottom
};

/*
 * A scene object that, on each update, records its age, moves by its velocity and angular speed
 * over the time since its last update, and draws its drawable. Objects built with a scene join it
 * and leave it when destroyed; objects built without one belong to no scene. Width and height come
 * from the loaded sprite's bitmap, scaled by the local scale. The object owns its drawable and
 * deletes it when it is replaced or the object is destroyed.
 */
#include "Object.h"

#include <cmath>
#include <iostream>

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>

#include "Clock.h"
#include "Scene.h"
#include "Sprite.h"

namespace {

// Whole milliseconds between two microsecond readings, truncated toward zero.
std::int32_t wholeMilliseconds(std::int64_t from, std::int64_t to) {
    return static_cast<std::int32_t>((to - from) / 1000);
}

// Truncates to whole pixels and drops the sign: a width of 100 at scale -0.55 gives 55.
float scaledSize(float size, float factor) {
    return static_cast<float>(
        std::abs(static_cast<std::int32_t>(static_cast<double>(size) * factor)));
}

} // namespace

Object::Object(Scene* owner) {
    Scene::addToScene(owner, this, it);
    scene = owner;
    al_init_image_addon();
    lastUpdateTimePoint = Clock::now();
    whenCreated = Clock::now();
}

Object::Object() {
    al_init_image_addon();
    lastUpdateTimePoint = Clock::now();
    whenCreated = Clock::now();
}

Object::~Object() {
    if (drawable) {
        delete drawable;
        drawable = nullptr;
        isDrawable = false;
    }
    if (scene)
        Scene::removeFromScene(scene, it);
}

void Object::update() {
    updateLifeTime();
    drawObject();
    lastUpdateTimePoint = Clock::now();
}

void Object::onCollision(Object*) {}

void Object::updateLifeTime() {
    lifeTime = wholeMilliseconds(whenCreated, Clock::now());
}

void Object::drawObject() {
    if (!isDrawable || !drawable)
        return;
    // getDelta counts whole milliseconds, so an update less than 1 ms after the last moves
    // nothing; at 200 px/s, 16 ms moves the object 3.2 px.
    const double seconds = getDelta() / 1000.0;
    setPosition(static_cast<float>(getPosX() + velocity.x * seconds),
                static_cast<float>(getPosY() + velocity.y * seconds));
    setRotation(static_cast<float>(getRotation() + angularSpeed * seconds));
    // A scale-fixed object draws at its local scale, matching how ColliderList tests hits.
    const Point drawScale = isScaleFixed() ? getScale() : getGlobalScale();
    drawable->draw(getGlobalPosition(), pivot, drawScale, getRotation());
}

std::int32_t Object::getDelta() const {
    return wholeMilliseconds(lastUpdateTimePoint, Clock::now());
}

float Object::getWidth() const {
    return scaledSize(width, getScale().x);
}

float Object::getHeight() const {
    return scaledSize(height, getScale().y);
}

void Object::setSprite(const char* path) {
    if (!path)
        return;
    Sprite* sprite = new Sprite(path);
    ALLEGRO_BITMAP* bitmap = sprite->getAllegroBitmap();
    if (bitmap) {
        height = static_cast<float>(al_get_bitmap_height(bitmap));
        width = static_cast<float>(al_get_bitmap_width(bitmap));
    } else {
        // Nothing to measure: the object shows nothing and takes no room.
        std::cerr << "painting-game: could not load image " << path << std::endl;
        height = 0;
        width = 0;
    }
    delete drawable;
    drawable = sprite;
}

void Object::setSprite(Sprite* sprite) {
    delete drawable;
    drawable = sprite;
}

// Does nothing when a drawable is already set; otherwise the object takes ownership of the new one
// and deletes it later.
void Object::setDrawable(Drawable* newDrawable) {
    if (!drawable)
        drawable = newDrawable;
}

void Object::setVelocity(float x, float y) {
    velocity = Point(x, y);
}

void Object::setPivotPoint(float x, float y) {
    pivot = Point(x, y);
}

bool Object::isWithinBounds(float x, float y) const {
    const double left = getPosX();
    const double top = getPosY();
    return left <= x && x <= left + getWidth() && top <= y && y <= top + getHeight();
}

void Object::addChildren(Object* child) {
    childrenList.push_back(child);
    child->setParent(this);
}

void Object::mover(ALLEGRO_DISPLAY* display) {
    al_get_backbuffer(display);
}

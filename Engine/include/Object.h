#pragma once

#include <cstdint>
#include <list>
#include <string>

struct ALLEGRO_DISPLAY;

#include "Drawable.h"
#include "Transformable.h"

class Scene;
class Sprite;

// A scene object: registers itself in its scene, owns at most one drawable, and every frame
// moves by its velocity over the elapsed wall-clock time and draws itself.
class Object : public Transformable {
public:
    explicit Object(Scene* scene);
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual void update();
    virtual void onCollision(Object* obj);

    void drawObject();
    std::int32_t getDelta() const;
    float getLifeTime() const { return static_cast<float>(lifeTime); }

    void setWidth(float newWidth) { width = newWidth; }
    void setHeight(float newHeight) { height = newHeight; }
    // The unscaled size times the local scale, truncated and made non-negative.
    float getWidth() const;
    float getHeight() const;

    // Loads the image into a new sprite that replaces the current drawable, and takes its size.
    void setSprite(const char* path);
    // Adopts sprite, deleting the current drawable.
    void setSprite(Sprite* sprite);
    // Adopts newDrawable only while the object has no drawable; otherwise the object keeps its
    // own and newDrawable stays the caller's.
    void setDrawable(Drawable* newDrawable);
    void setDrawable(bool drawableFlag) { isDrawable = drawableFlag; }
    bool getDrawable() const { return isDrawable; }

    void setVelocity(float x, float y);
    float getVelocityX() const { return velocity.x; }
    float getVelocityY() const { return velocity.y; }
    void setAngularSpeed(float speed) { angularSpeed = speed; }
    float getAngularSpeed() const { return angularSpeed; }
    void setPivotPoint(float x, float y);
    float getPivotX() const { return pivot.x; }
    float getPivotY() const { return pivot.y; }

    void setPosOnGM(std::int32_t pos) { posOnGM = pos; }
    std::int32_t getPosOnGM() const { return posOnGM; }

    bool isWithinBounds(float x, float y) const;

    void setTag(const std::string& newTag) { tag = newTag; }
    std::string getTag() const { return tag; }
    void setCollide(bool collide) { toCollide = collide; }
    bool getCollide() const { return toCollide; }

    void addChildren(Object* child);
    void mover(ALLEGRO_DISPLAY* display);

protected:
    Drawable* drawable{nullptr}; // what the object draws; owned

private:
    void updateLifeTime();

    bool toCollide{false};               // collision flag; nothing reads it
    bool isDrawable{true};               // while false the object is neither moved nor drawn
    float angularSpeed{0};               // radians per second
    std::list<Object*>::iterator it;     // this object's own entry in its scene's list
    std::list<Object*> childrenList;     // children recorded by addChildren; not owned
    Point velocity;                      // pixels per second
    Point pivot;                         // unscaled bitmap pixels, handed to the drawable
    float height{0};                     // unscaled height in pixels
    float width{0};                      // unscaled width in pixels
    std::int32_t posOnGM{-1};            // index in the running scene's update order
    Scene* scene{nullptr};               // the scene whose list holds this object; not owned
    std::string tag;                     // free label
    std::int64_t lastUpdateTimePoint{0}; // microseconds: end of the last update, or construction
    std::int64_t whenCreated{0};         // microseconds: construction
    std::int32_t lifeTime{0};            // whole milliseconds from construction to the last update
};

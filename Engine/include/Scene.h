#pragma once

#include <list>

class Object;

// One screen's objects, in registration order, which is also update and drawing order.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    // Deletes, oldest first, the objects still registered: those made with new.
    virtual ~Scene();

    std::list<Object*>* getObjectList() { return &objectOrder; }
    void setRunning(bool running) { isRunning = running; }

    static void addToScene(Scene* scene, Object* object, std::list<Object*>::iterator& it);
    static void removeFromScene(Scene* scene, std::list<Object*>::iterator& it);

private:
    std::list<Object*> objectOrder; // registered objects, oldest first; never null
    bool isRunning{false};          // whether this is the running scene
};

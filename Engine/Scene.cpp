#include "Scene.h"

#include "Object.h"

Scene::~Scene() {
    // Each destructor erases its own entry, so the list shrinks by one every time.
    while (!objectOrder.empty())
        delete objectOrder.front();
}

void Scene::addToScene(Scene* scene, Object* object, std::list<Object*>::iterator& it) {
    it = scene->objectOrder.insert(scene->objectOrder.end(), object);
}

void Scene::removeFromScene(Scene* scene, std::list<Object*>::iterator& it) {
    scene->objectOrder.erase(it);
}

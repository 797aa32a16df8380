/*
 * Keeps the running scene and walks its object list each frame, updating and so drawing objects in
 * list order. Additions and removals are queued and applied only at the start of the next
 * updateAll, so an update can ask for them without breaking the walk. A scene switch made during
 * an update ends the walk, and a scene dropped while walked is deleted only after the walk
 * returns.
 */
#include "GameManager.h"

#include "Object.h"
#include "Scene.h"

Scene* GameManager::runningScene = nullptr;
std::list<Object*>* GameManager::objectOrder = nullptr;
std::list<Object*> GameManager::toAdd;
std::list<std::list<Object*>::iterator*> GameManager::toAddIterator;
std::list<std::list<Object*>::iterator> GameManager::toRemove;
Scene* GameManager::droppedDuringWalk = nullptr;

namespace {

std::list<Object*>::iterator currentObject; // the position of updateAll's walk
const Scene* walkedScene = nullptr;         // the scene updateAll is walking, if any
bool switched = false;                      // whether a switch came since the walk began

} // namespace

// A destroy of 1 drops the outgoing scene; any other value leaves it alive for its owner. The walk
// position moves to the new list's end.
void GameManager::setRunningScene(Scene* scene, int destroy) {
    if (runningScene) {
        runningScene->setRunning(false);
        if (destroy == 1)
            dropScene(runningScene);
    }
    runningScene = scene;
    scene->setRunning(true);
    objectOrder = scene->getObjectList();
    currentObject = objectOrder->end();
    switched = true;
}

void GameManager::dropScene(Scene* scene) {
    // Queued removals hold places in the outgoing scene's list, so applying them to the next
    // scene's list would be invalid.
    toRemove.clear();
    if (scene == walkedScene) {
        // The object being updated belongs to this scene: delete it once its update returns.
        droppedDuringWalk = scene;
        return;
    }
    delete scene;
}

void GameManager::updateAll() {
    doActionQueue();
    if (objectOrder->empty())
        return;
    walkedScene = runningScene;
    switched = false;
    int index = 0;
    for (currentObject = objectOrder->begin(); currentObject != objectOrder->end(); ++index) {
        (*currentObject)->setPosOnGM(index);
        (*currentObject)->update();
        if (switched)
            break; // any switch from inside an update, even to this scene, ends this walk
        ++currentObject;
    }
    walkedScene = nullptr;
    delete droppedDuringWalk;
    droppedDuringWalk = nullptr;
}

// Each added object's new place is written back through the iterator its owner registered, which
// is what a later removeObject call needs.
void GameManager::doActionQueue() {
    while (!toAdd.empty()) {
        *toAddIterator.front() = objectOrder->insert(objectOrder->end(), toAdd.front());
        toAdd.pop_front();
        toAddIterator.pop_front();
    }
    while (!toRemove.empty()) {
        objectOrder->erase(toRemove.front());
        toRemove.pop_front();
    }
}

int GameManager::addOnFront(Object* object, std::list<Object*>::iterator& it) {
    toAdd.push_back(object);
    toAddIterator.push_back(&it);
    return static_cast<int>(objectOrder->size());
}

void GameManager::removeObject(std::list<Object*>::iterator& it) {
    toRemove.push_back(it);
}

Object* GameManager::getTopObject(float posX, float posY) {
    if (objectOrder->empty())
        return nullptr;
    // Walks from the last object, drawn last and so on top, toward the front; the front is
    // returned without a bounds check when nothing else matches.
    for (auto at = std::prev(objectOrder->end()); at != objectOrder->begin(); --at)
        if ((*at)->isWithinBounds(posX, posY))
            return *at;
    return objectOrder->front();
}

void GameManager::destroyAll() {
    while (!objectOrder->empty()) {
        // The loop ends only once queued removals empty the list, so each deleted object must have
        // queued its own removal.
        delete objectOrder->front();
        doActionQueue();
    }
    objectOrder->clear();
    toAdd.clear();
    toAddIterator.clear();
    toRemove.clear();
}

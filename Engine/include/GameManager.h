#pragma once

#include <list>

class Object;
class Scene;

// The running scene: updates and draws it every frame and switches between scenes.
class GameManager {
public:
    GameManager() {}
    virtual ~GameManager() {}

    // Makes scene the running one. When destroy is 1 the previous scene is deleted with every
    // object in it, so a handler that switches screens touches nothing of itself afterwards.
    static void setRunningScene(Scene* scene, int destroy);
    static void updateAll();
    static void doActionQueue();
    static int addOnFront(Object* object, std::list<Object*>::iterator& it);
    static void removeObject(std::list<Object*>::iterator& it);
    static Object* getTopObject(float posX, float posY);
    static void destroyAll();

private:
    static void dropScene(Scene* scene);

    static Scene* runningScene;                                    // null until the first switch
    static std::list<Object*>* objectOrder;                        // the running scene's own list
    static std::list<Object*> toAdd;                               // objects waiting to be appended
    static std::list<std::list<Object*>::iterator*> toAddIterator; // where each one's entry goes
    static std::list<std::list<Object*>::iterator> toRemove;       // entries waiting to be erased
    static Scene* droppedDuringWalk; // a scene to delete once the walk ends
};

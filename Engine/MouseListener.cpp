/*
 * Listeners join the event manager's list when built and leave it when destroyed; a listener is
 * hit only inside its target colliders.
 */
#include "MouseListener.h"

#include "ColliderList.h"

MouseListener::MouseListener() {
    it = EventManager::mouseListenerPush(this);
}

MouseListener::~MouseListener() {
    EventManager::removeMouseListenerList(it);
}

bool MouseListener::isInside(float x, float y) const {
    return target && target->isInsideAll(x, y);
}

#include "EventManager.h"

#include "MouseListener.h"

std::list<MouseListener*> EventManager::mouseEventsQueue;

namespace {

// While a dispatch walks the list, a listener that leaves only clears its entry, so that the
// walk's place stays valid and never reaches it again; the cleared entries go when it ends.
// Newcomers go to the front, behind the walk, so a dispatch sees only the listeners it began
// with.
bool dispatching = false;

} // namespace

MSIterator EventManager::mouseListenerPush(MouseListener* ms) {
    mouseEventsQueue.push_front(ms);
    return mouseEventsQueue.begin();
}

void EventManager::removeMouseListenerList(MSIterator it) {
    if (dispatching)
        *it = nullptr;
    else
        mouseEventsQueue.erase(it);
}

void EventManager::updateEvents(ALLEGRO_EVENT event, ALLEGRO_MOUSE_STATE state) {
    dispatching = true;
    switch (event.type) {
    case ALLEGRO_EVENT_MOUSE_AXES:
        mouseMotion(static_cast<float>(state.x), static_cast<float>(state.y));
        break;
    case ALLEGRO_EVENT_MOUSE_BUTTON_DOWN:
        mousePress();
        break;
    case ALLEGRO_EVENT_MOUSE_BUTTON_UP:
        mouseRelease();
        break;
    }
    dispatching = false;
    mouseEventsQueue.remove(nullptr);
}

bool EventManager::mouseDown(MouseListener*, ALLEGRO_EVENT) {
    return true;
}

void EventManager::mouseMotion(float x, float y) {
    bool topReached = false;
    for (MouseListener*& ms : mouseEventsQueue) {
        if (!ms)
            continue;
        if (ms->isInside(x, y)) {
            ms->setOnTop(!topReached);
            if (!ms->mouseIsInside) {
                ms->mouseIsInside = true;
                ms->onMouseEnter(!topReached);
                if (ms)
                    ms->onMouseEnter();
            }
            topReached = true;
        } else if (ms->mouseIsInside) {
            ms->onMouseExit();
            if (ms) {
                ms->setOnTop(false);
                ms->mouseIsInside = false;
            }
        }
    }
}

void EventManager::mousePress() {
    for (MouseListener*& ms : mouseEventsQueue) {
        if (!ms || !ms->mouseIsInside)
            continue;
        ms->onMouseDown();
        if (ms)
            ms->onMouseDown(ms->isOnTop());
    }
}

void EventManager::mouseRelease() {
    for (MouseListener*& ms : mouseEventsQueue)
        if (ms)
            ms->onMouseUp();
}

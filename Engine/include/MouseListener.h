#pragma once

#include "EventManager.h"

class ColliderList;

// A mix-in for clickable objects: registered with the event manager for its whole life, it
// gets the mouse callbacks of its hit area. The bool of a callback is its on-top flag.
class MouseListener {
public:
    MouseListener();
    MouseListener(const MouseListener&) = delete;
    MouseListener& operator=(const MouseListener&) = delete;

    virtual void onMouseDown(bool /*onTop*/) {}
    virtual void onMouseUp(bool /*onTop*/) {}
    virtual void onMouseEnter(bool /*onTop*/) {}
    virtual void onMouseExit(bool /*onTop*/) {}
    virtual void onMouseDown() {}
    virtual void onMouseUp() {}
    virtual void onMouseEnter() {}
    virtual void onMouseExit() {}
    virtual ~MouseListener();

    void setTargetColliderList(ColliderList& colliderList) { target = &colliderList; }
    // Whether the target contains the screen point; never without a target.
    bool isInside(float x, float y) const;
    void setOnTop(bool top) { onTop = top; }
    bool isOnTop() const { return onTop; }

    bool mouseIsInside{false}; // whether the last motion event found the mouse in the target

private:
    ColliderList* target{nullptr}; // the hit area; not owned
    bool onTop{false};             // whether the last motion found this the first listener inside
    MSIterator it;                 // this listener's own entry in the event manager's list
};

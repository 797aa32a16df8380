#pragma once

#include <list>

#include <allegro5/allegro.h>

class MouseListener;

// A listener's own entry in the listener list; valid until that entry is removed.
typedef std::list<MouseListener*>::iterator MSIterator;

// Carries the mouse events of the main loop to the registered listeners.
class EventManager {
public:
    virtual ~EventManager() {}

    static MSIterator mouseListenerPush(MouseListener* ms);
    static void removeMouseListenerList(MSIterator it);
    // Motion tests every listener; a press reaches those inside, a release everyone.
    static void updateEvents(ALLEGRO_EVENT event, ALLEGRO_MOUSE_STATE state);
    static bool mouseDown(MouseListener* ms, ALLEGRO_EVENT event);

private:
    static void mouseMotion(float x, float y);
    static void mousePress();
    static void mouseRelease();

    static std::list<MouseListener*> mouseEventsQueue; // registered listeners, newest first
};

#include "Input.h"

#include <deque>
#include <iostream>

#include <allegro5/allegro.h>

namespace {

// An Allegro event queue and, in front of it, the events that boundQueues has already moved
// out of it, oldest first: readers take those before the ones still in Allegro's queue.
struct InputQueue {
    ALLEGRO_EVENT_QUEUE* queue{nullptr}; // filled by Allegro as input arrives
    std::deque<ALLEGRO_EVENT> held;      // older than anything in queue; at most the cap
};

InputQueue keyDownQueue;          // every keyboard event; read by KeyPressed
InputQueue keyUpQueue;            // every keyboard event again; read by the other key readers
InputQueue mouseEventQueue;       // every mouse event; read by the mouse motion readers
ALLEGRO_MOUSE_STATE mouseState{}; // the state read by the last getMousePosition

bool isEmpty(const InputQueue& from) {
    return from.held.empty() && al_is_event_queue_empty(from.queue);
}

// The oldest event, waiting for one when there is none.
ALLEGRO_EVENT takeOldest(InputQueue& from) {
    ALLEGRO_EVENT event;
    if (from.held.empty()) {
        al_wait_for_event(from.queue, &event);
        return event;
    }
    event = from.held.front();
    from.held.pop_front();
    return event;
}

bool takenIs(InputQueue& from, ALLEGRO_EVENT_TYPE type) {
    return !isEmpty(from) && takeOldest(from).type == type;
}

std::int32_t waitForKey(InputQueue& from, ALLEGRO_EVENT_TYPE type) {
    while (true) {
        const ALLEGRO_EVENT event = takeOldest(from);
        if (event.type == type)
            return event.keyboard.keycode;
    }
}

void bound(InputQueue& from) {
    if (!from.queue)
        return;
    ALLEGRO_EVENT event;
    while (al_get_next_event(from.queue, &event)) {
        from.held.push_back(event);
        if (from.held.size() > Input::maxQueuedEvents)
            from.held.pop_front();
    }
}

void release(InputQueue& from) {
    if (from.queue)
        al_destroy_event_queue(from.queue);
    from.queue = nullptr;
    from.held.clear();
}

void releaseAll() {
    release(mouseEventQueue);
    release(keyDownQueue);
    release(keyUpQueue);
}

} // namespace

bool Input::activateKeyboardEvents() {
    if (!al_install_keyboard()) {
        std::cout << "failed to initialize the keyboard!" << std::endl;
        return false;
    }
    releaseAll();
    mouseEventQueue.queue = al_create_event_queue();
    keyDownQueue.queue = al_create_event_queue();
    keyUpQueue.queue = al_create_event_queue();
    if (!mouseEventQueue.queue || !keyDownQueue.queue || !keyUpQueue.queue) {
        std::cerr << "painting-game: could not create the input event queues" << std::endl;
        releaseAll();
        return false;
    }
    al_register_event_source(mouseEventQueue.queue, al_get_mouse_event_source());
    al_register_event_source(keyDownQueue.queue, al_get_keyboard_event_source());
    al_register_event_source(keyUpQueue.queue, al_get_keyboard_event_source());
    return true;
}

void Input::boundQueues() {
    bound(keyDownQueue);
    bound(keyUpQueue);
    bound(mouseEventQueue);
}

bool Input::KeyPressed() {
    return takenIs(keyDownQueue, ALLEGRO_EVENT_KEY_DOWN);
}

bool Input::KeyReleased() {
    return takenIs(keyUpQueue, ALLEGRO_EVENT_KEY_UP);
}

std::int32_t Input::getKeyDown() {
    return waitForKey(keyUpQueue, ALLEGRO_EVENT_KEY_DOWN);
}

std::int32_t Input::getKeyUp() {
    return waitForKey(keyUpQueue, ALLEGRO_EVENT_KEY_UP);
}

Point Input::getMousePosition() {
    al_get_mouse_state(&mouseState);
    return Point(static_cast<float>(mouseState.x), static_cast<float>(mouseState.y));
}

float Input::getMouseDx() {
    if (isEmpty(mouseEventQueue))
        return 0;
    return static_cast<float>(takeOldest(mouseEventQueue).mouse.dx);
}

float Input::getMouseDy() {
    if (isEmpty(mouseEventQueue))
        return 0;
    return static_cast<float>(takeOldest(mouseEventQueue).mouse.dy);
}

bool Input::mouseMoved() {
    return takenIs(mouseEventQueue, ALLEGRO_EVENT_MOUSE_AXES);
}

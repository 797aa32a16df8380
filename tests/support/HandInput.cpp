#include "HandInput.h"

#include <allegro5/allegro.h>

#include "EventManager.h"

namespace hand {

void dispatch(unsigned type, int x, int y) {
    ALLEGRO_EVENT event{};
    event.type = type;
    ALLEGRO_MOUSE_STATE state{};
    state.x = x;
    state.y = y;
    EventManager::updateEvents(event, state);
}

void click(int x, int y) {
    dispatch(ALLEGRO_EVENT_MOUSE_AXES, x, y);
    dispatch(ALLEGRO_EVENT_MOUSE_BUTTON_DOWN, x, y);
    dispatch(ALLEGRO_EVENT_MOUSE_BUTTON_UP, x, y);
}

} // namespace hand

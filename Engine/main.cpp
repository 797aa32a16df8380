/*
 * Starts the game and runs it until the window is closed. It first gives the standard streams
 * numbers of their own and routes the record through a RecordOutput, then starts Allegro, opens
 * the window and wires mouse, keyboard and display events into one queue. Each pass of the endless
 * loop hands every pending event to EventManager, then bounds the input queues, updates and draws
 * all objects through GameManager, and flips the display. Closing the window returns 0; a failed
 * start-up step returns 1.
 */
#include <csignal>
#include <iostream>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include "EventManager.h"
#include "GameFiles.h"
#include "GameManager.h"
#include "Input.h"
#include "MenuInicial.h"
#include "RecordOutput.h"
#include "ScreenLayout.h"
#include "StandardStreams.h"
#include "XServerLoss.h"

void preLoop() {
    GameManager::setRunningScene(new MenuInicial, 0);
}

void inLoop() {}

int main() {
    // Must run before anything opens a file, Allegro and the X connection included.
    StandardStreams::openClosed();
    // Standard output is only the game's record: a reader that leaves must not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    // Lives until main returns, so the record written by any screen goes through it.
    RecordOutput record(std::cout);
    // Passing atexit lets Allegro register its own shutdown at process exit.
    if (!al_install_system(ALLEGRO_VERSION_INT, atexit)) {
        std::cerr << "painting-game: could not start Allegro" << std::endl;
        return 1;
    }
    XServerLoss::install();
    if (!GameFiles::enter())
        return 1;
    al_set_new_display_flags(ALLEGRO_OPENGL);
    ALLEGRO_DISPLAY* display = al_create_display(windowWidth, windowHeight);
    if (!display) {
        std::cerr << "painting-game: could not open a " << windowWidth << "x" << windowHeight
                  << " OpenGL window" << std::endl;
        return 1;
    }
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_init_image_addon();
    if (!al_install_mouse())
        return 1;
    ALLEGRO_EVENT_QUEUE* event_queue = al_create_event_queue();
    if (!event_queue)
        return 1;
    al_register_event_source(event_queue, al_get_mouse_event_source());
    // The menu becomes the running scene only after the mouse source is registered.
    preLoop();
    Input::activateKeyboardEvents();
    al_register_event_source(event_queue, al_get_display_event_source(display));
    al_init_font_addon();
    al_init_ttf_addon();

    ALLEGRO_EVENT event;
    ALLEGRO_MOUSE_STATE state;
    while (true) {
        while (!al_is_event_queue_empty(event_queue)) {
            al_wait_for_event(event_queue, &event);
            if (event.type == ALLEGRO_EVENT_DISPLAY_CLOSE)
                return 0;
            // The mouse state is read per event, so handlers see the state when the event is
            // handled.
            al_get_mouse_state(&state);
            EventManager::updateEvents(event, state);
        }
        Input::boundQueues();
        inLoop();
        GameManager::updateAll();
        al_flip_display();
    }
}

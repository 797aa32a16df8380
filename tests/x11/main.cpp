#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_x.h>

// The input tests need a window of their own with the keyboard focus, in the X server that
// tests/with-xvfb started for them.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (!al_init() || !al_install_mouse()) {
        std::cerr << "x11-tests: could not start Allegro and the mouse" << std::endl;
        return 1;
    }
    ALLEGRO_DISPLAY* display = al_create_display(320, 240);
    if (!display) {
        std::cerr << "x11-tests: could not open a window" << std::endl;
        return 1;
    }
    const std::string focus =
        "xdotool windowfocus --sync " + std::to_string(al_get_x_window_id(display));
    if (std::system(focus.c_str()) != 0) {
        std::cerr << "x11-tests: could not focus the window" << std::endl;
        return 1;
    }
    const int status = RUN_ALL_TESTS();
    al_destroy_display(display);
    return status;
}

#pragma once

// What the game does when the X server goes away under it: one line on standard error, and
// the process ends at once with status 1.
class XServerLoss {
public:
    XServerLoss() = delete;

    // Replaces Xlib's handler of a lost connection, which calls exit from every thread that
    // meets the loss, the main loop and Allegro's event thread at once, so that their exit
    // handlers deadlock or crash.
    static void install();
};

#pragma once

class Scene;

// Runs a screen for as long as it lives, keeping the scene that ran before. Then an idle scene
// runs and the scene running by then is deleted: this screen, or the one it switched to. A
// test that stops before it runs its screen so deletes nothing, least of all a scene that is
// not its own. One at a time.
class RunningScreen {
public:
    // Runs screen, made with new; it is deleted in the end unless it has switched away.
    explicit RunningScreen(Scene* screen);
    RunningScreen(const RunningScreen&) = delete;
    RunningScreen& operator=(const RunningScreen&) = delete;
    ~RunningScreen();
};

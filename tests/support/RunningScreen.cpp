#include "RunningScreen.h"

#include "GameManager.h"
#include "Scene.h"

namespace {

// The one scene that runs between screens; never deleted, since only the guard runs it.
Scene& idle() {
    static Scene scene;
    return scene;
}

} // namespace

RunningScreen::RunningScreen(Scene* screen) {
    GameManager::setRunningScene(screen, 0);
}

RunningScreen::~RunningScreen() {
    GameManager::setRunningScene(&idle(), 1);
}

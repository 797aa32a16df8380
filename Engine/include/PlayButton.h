#pragma once

#include "Button.h"

// Starts a new game on a new memorise screen.
class PlayButton : public Button {
public:
    PlayButton(Scene* scene, float x, float y);
    virtual ~PlayButton() = default;

    virtual void onMouseDown(bool onTop) override;
};

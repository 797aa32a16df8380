/*
 * Declares a Button subclass that overrides only the mouse-down callback without a flag.
 */
#pragma once

#include "Button.h"

// Ends the program.
class ExitButton : public Button {
public:
    ExitButton(Scene* scene, float x, float y);
    virtual ~ExitButton() = default;

    virtual void onMouseDown() override;
};

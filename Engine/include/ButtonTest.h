#pragma once

#include "Button.h"

class Jogadas;

// The memorise screen's continue button: opens the paint screen with the cars' correct lists.
class ButtonTest : public Button {
public:
    // The correct lists go on to the paint screen that a press opens.
    ButtonTest(Scene* scene, float x, float y, Jogadas* seq1, Jogadas* seq2, Jogadas* seq3);
    virtual ~ButtonTest() = default;

    virtual void onMouseDown(bool onTop) override;

private:
    Jogadas* SequenciaCorreta1; // car 1's correct list; passed on, not owned
    Jogadas* SequenciaCorreta2; // car 2's correct list; passed on, not owned
    Jogadas* SequenciaCorreta3; // car 3's correct list; passed on, not owned
};

#pragma once

#include "Button.h"

class Jogadas;

// The paint screen's finish button: scores the three cars and opens the end screen.
class FinishButton : public Button {
public:
    // Adopts the correct lists s1 to s3 and frees them once scored; the player lists j1 to j3
    // stay the paint screen's.
    FinishButton(Scene* scene, float x, float y, Jogadas* s1, Jogadas* s2, Jogadas* s3, Jogadas* j1,
                 Jogadas* j2, Jogadas* j3);
    virtual ~FinishButton() = default;

    virtual void onMouseDown(bool onTop) override;

private:
    Jogadas* seq1; // car 1's correct list; freed once scored
    Jogadas* seq2; // car 2's correct list; freed once scored
    Jogadas* seq3; // car 3's correct list; freed once scored
    Jogadas* jog1; // car 1's player list, a member of the paint screen
    Jogadas* jog2; // car 2's player list, a member of the paint screen
    Jogadas* jog3; // car 3's player list, a member of the paint screen
};

#pragma once

#include "ExitButton.h"
#include "Label.h"
#include "Object.h"
#include "PlayButton.h"
#include "Scene.h"
#include "ScreenLayout.h"

// The end screen: the game's total over a board, and the play-again and quit buttons.
class EndScene : public Scene {
public:
    EndScene(int score1, int score2, int score3);
    virtual ~EndScene() = default;

private:
    Object background{this};                         // the menu picture, drawn at half size
    Object quadro{this};                             // the board under the result
    Object texto{this};                              // holds the result label
    Label* lab{new Label("fonts/quillmarksUI.ttf")}; // the result label; owned by texto
    PlayButton Jogar{this, playButtonPlace.x, playButtonPlace.y}; // starts another game
    ExitButton Sair{this, exitButtonPlace.x, exitButtonPlace.y};  // ends the program
    int ScoreTotal{0};                                            // the sum of the three car scores
};

/*
 * Builds the closing screen: it prints each score and their sum, then sets up a half-scale menu
 * background, the board picture and a label stating the total.
 */
#include "EndScene.h"

#include <iostream>
#include <sstream>

EndScene::EndScene(int score1, int score2, int score3) {
    std::cout << score1 << std::endl;
    std::cout << score2 << std::endl;
    std::cout << score3 << std::endl;
    ScoreTotal = score1 + score2 + score3;
    // The sum goes through a string stream so it can be spliced into the label text.
    std::ostringstream total;
    total << ScoreTotal;
    std::cout << ScoreTotal << std::flush;
    background.setSprite("images/MenuBack.jpg");
    background.setScale(0.5, 0.5);
    quadro.setSprite("images/quadro.png");
    quadro.setPosition(boardPlace.x, boardPlace.y);
    texto.setDrawable(lab);
    texto.setPosition(resultTextPlace.x, resultTextPlace.y);
    lab->setText("Parabens! Voce fez " + total.str() + " pontos!");
}

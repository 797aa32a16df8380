/*
 * A button that scores each of three player lists against its matching correct list, frees the
 * correct lists and switches to an end scene given the three scores.
 */
#include "FinishButton.h"

#include "EndScene.h"
#include "GameManager.h"
#include "Jogadas.h"

FinishButton::FinishButton(Scene* scene, float x, float y, Jogadas* s1, Jogadas* s2, Jogadas* s3,
                           Jogadas* j1, Jogadas* j2, Jogadas* j3)
    : Button(scene, x, y, "images/Feito.jpg"), seq1(s1), seq2(s2), seq3(s3), jog1(j1), jog2(j2),
      jog3(j3) {}

void FinishButton::onMouseDown(bool) {
    // Score prints the correct list and gives 100 points per matched entry.
    const int score1 = jog1->Score(*seq1);
    const int score2 = jog2->Score(*seq2);
    const int score3 = jog3->Score(*seq3);
    // Nothing reads a game's correct lists once they are scored.
    delete seq1;
    delete seq2;
    delete seq3;
    GameManager::setRunningScene(new EndScene(score1, score2, score3), 1);
}

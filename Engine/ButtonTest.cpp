/*
 * A button showing the Decorei picture that, when pressed, makes a TelaJogo built from its three
 * stored sequences the running scene and drops the scene it replaces.
 */
#include "ButtonTest.h"

#include <iostream>

#include "GameManager.h"
#include "TelaJogo.h"

ButtonTest::ButtonTest(Scene* scene, float x, float y, Jogadas* seq1, Jogadas* seq2, Jogadas* seq3)
    : Button(scene, x, y, "images/Decorei.jpg"), SequenciaCorreta1(seq1), SequenciaCorreta2(seq2),
      SequenciaCorreta3(seq3) {}

void ButtonTest::onMouseDown(bool) {
    GameManager::setRunningScene(
        new TelaJogo(SequenciaCorreta1, SequenciaCorreta2, SequenciaCorreta3), 1);
    std::cout << "Clicou no Button teste" << std::flush;
}

#pragma once

#include "ButtonTest.h"
#include "Jogadas.h"
#include "Object.h"
#include "Scene.h"
#include "ScreenLayout.h"

// The memorise screen: three cars in random colours and the continue button.
class PaintingScene : public Scene {
public:
    PaintingScene();
    virtual ~PaintingScene() = default;

private:
    // Shows a random list as a car's five layers and copies it into the car's correct list.
    static void showAndCopy(Jogadas*& random, Jogadas* copy, Object* const layers[Jogadas::Entries],
                            Object& awning);

    Object background{this};                 // the backdrop
    Jogadas* SequenciaCorreta1{new Jogadas}; // car 2's random list, then its copy
    Jogadas* ListaAux1{new Jogadas};         // car 2's correct list, handed on
    Jogadas* SequenciaCorreta{new Jogadas};  // car 1's random list, then its copy
    Jogadas* ListaAux{new Jogadas};          // car 1's correct list, handed on
    Jogadas* SequenciaCorreta2{new Jogadas}; // car 3's random list, then its copy
    Jogadas* ListaAux2{new Jogadas};         // car 3's correct list, handed on
    ButtonTest Botao{this,     continueButtonPlace.x, continueButtonPlace.y, ListaAux, ListaAux1,
                     ListaAux2};   // continue
    Object* cp2{new Object(this)}; // car 1, "Pneu"
    Object Toldo1{this};           // car 1, the awning
    Object* cp3{new Object(this)}; // car 1, "Banco"
    Object* cp0{new Object(this)}; // car 1, "Lataria"
    Object* cp4{new Object(this)}; // car 1, "Frente"
    Object* cp{new Object(this)};  // car 1, "Parachoque"
    Object* Ib2{new Object(this)}; // car 2, "Pneu"
    Object Toldo{this};            // car 2, the awning
    Object* Ib3{new Object(this)}; // car 2, "Banco"
    Object* Ib0{new Object(this)}; // car 2, "Lataria"
    Object* Ib4{new Object(this)}; // car 2, "Frente"
    Object* Ib{new Object(this)};  // car 2, "Parachoque"
    Object* pt2{new Object(this)}; // car 3, "Pneu"
    Object Toldo2{this};           // car 3, the awning
    Object* pt3{new Object(this)}; // car 3, "Banco"
    Object* pt0{new Object(this)}; // car 3, "Lataria"
    Object* pt4{new Object(this)}; // car 3, "Frente"
    Object* pt{new Object(this)};  // car 3, "Parachoque"
    Object texto{this};            // never given a drawable
};

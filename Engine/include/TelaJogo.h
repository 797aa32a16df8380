#pragma once

#include "Jogadas.h"
#include "Object.h"
#include "Paleta.h"
#include "Parts.h"
#include "PolygonCollider.h"
#include "Scene.h"

// The paint screen: the three cars unpainted, drifting, with the palette and the finish button.
class TelaJogo : public Scene {
public:
    // Hands the correct lists to its finish button, which adopts them.
    TelaJogo(Jogadas* SequenciaCorreta1, Jogadas* SequenciaCorreta2, Jogadas* SequenciaCorreta3);
    virtual ~TelaJogo() = default;

private:
    // Gives a car's layers their unpainted images and its polygons their corners and layers.
    static void prepareCar(Parts* const layers[6], PolygonCollider* const polygons[8]);

    // The hit polygons of cars 1, 2 and 3; declared first, so they outlive every layer.
    PolygonCollider poly1, poly2, poly3, poly4, poly5, poly6, poly7, poly8;
    PolygonCollider polya1, polya2, polya3, polya4, polya5, polya6, polya7, polya8;
    PolygonCollider polyb1, polyb2, polyb3, polyb4, polyb5, polyb6, polyb7, polyb8;
    Object background{this}; // the road
    Jogadas JogadasFeitas1;  // car 1's colours as the player paints them
    Jogadas JogadasFeitas2;  // car 2's colours as the player paints them
    Jogadas JogadasFeitas3;  // car 3's colours as the player paints them
    // Each car's layers, bottom to top.
    Parts Parte3{this, 100, 70, "Pneu", JogadasFeitas1, 1};
    Parts Parte6{this, 100, 70, "Toldo", JogadasFeitas1, 1};
    Parts Parte4{this, 100, 70, "Banco", JogadasFeitas1, 1};
    Parts Parte1{this, 100, 70, "Lataria", JogadasFeitas1, 1};
    Parts Parte5{this, 100, 70, "Frente", JogadasFeitas1, 1};
    Parts Parte2{this, 100, 70, "Parachoque", JogadasFeitas1, 1};
    Parts Partea3{this, 500, 70, "Pneu", JogadasFeitas2, 2};
    Parts Partea6{this, 500, 70, "Toldo", JogadasFeitas2, 2};
    Parts Partea4{this, 500, 70, "Banco", JogadasFeitas2, 2};
    Parts Partea1{this, 500, 70, "Lataria", JogadasFeitas2, 2};
    Parts Partea5{this, 500, 70, "Frente", JogadasFeitas2, 2};
    Parts Partea2{this, 500, 70, "Parachoque", JogadasFeitas2, 2};
    Parts Parteb3{this, 900, 70, "Pneu", JogadasFeitas3, 3};
    Parts Parteb6{this, 900, 70, "Toldo", JogadasFeitas3, 3};
    Parts Parteb4{this, 900, 70, "Banco", JogadasFeitas3, 3};
    Parts Parteb1{this, 900, 70, "Lataria", JogadasFeitas3, 3};
    Parts Parteb5{this, 900, 70, "Frente", JogadasFeitas3, 3};
    Parts Parteb2{this, 900, 70, "Parachoque", JogadasFeitas3, 3};
    // The palette, two columns of four 50 by 50 swatches.
    Paleta White{this, 0, 0, "White"};
    Paleta Blue{this, 50, 0, "Blue"};
    Paleta Yellow{this, 0, 50, "Yellow"};
    Paleta Orange{this, 50, 50, "Orange"};
    Paleta Red{this, 0, 100, "Red"};
    Paleta Purple{this, 50, 100, "Purple"};
    Paleta Green{this, 0, 150, "Green"};
    Paleta Pink{this, 50, 150, "Pink"};
    int score1{0}; // car 1's opening score; nothing reads it
    int score2{0}; // car 2's opening score; nothing reads it
    int score3{0}; // car 3's opening score; nothing reads it
};

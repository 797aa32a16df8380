#pragma once

#include "CarPolygons.h"
#include "Jogadas.h"
#include "Object.h"
#include "Paleta.h"
#include "Parts.h"
#include "PolygonCollider.h"
#include "Scene.h"
#include "ScreenLayout.h"

// The paint screen: the three cars unpainted, drifting, with the palette and the finish button.
class TelaJogo : public Scene {
public:
    // Hands the correct lists to its finish button, which adopts them.
    TelaJogo(Jogadas* SequenciaCorreta1, Jogadas* SequenciaCorreta2, Jogadas* SequenciaCorreta3);
    virtual ~TelaJogo() = default;

private:
    // Gives a car's layers their unpainted images and its polygons their corners and layers.
    static void prepareCar(Parts* const layers[carLayerCount],
                           PolygonCollider* const polygons[carPolygonCount]);

    // The hit polygons of cars 1, 2 and 3; declared first, so they outlive every layer.
    PolygonCollider poly1, poly2, poly3, poly4, poly5, poly6, poly7, poly8;
    PolygonCollider polya1, polya2, polya3, polya4, polya5, polya6, polya7, polya8;
    PolygonCollider polyb1, polyb2, polyb3, polyb4, polyb5, polyb6, polyb7, polyb8;
    Object background{this}; // the road
    Jogadas JogadasFeitas1;  // car 1's colours as the player paints them
    Jogadas JogadasFeitas2;  // car 2's colours as the player paints them
    Jogadas JogadasFeitas3;  // car 3's colours as the player paints them
    // Each car's layers, bottom to top as in carLayers.
    Parts Parte3{this, paintCarPlaces[0].x, paintCarPlaces[0].y, carLayers[0], JogadasFeitas1, 1};
    Parts Parte6{this, paintCarPlaces[0].x, paintCarPlaces[0].y, carLayers[1], JogadasFeitas1, 1};
    Parts Parte4{this, paintCarPlaces[0].x, paintCarPlaces[0].y, carLayers[2], JogadasFeitas1, 1};
    Parts Parte1{this, paintCarPlaces[0].x, paintCarPlaces[0].y, carLayers[3], JogadasFeitas1, 1};
    Parts Parte5{this, paintCarPlaces[0].x, paintCarPlaces[0].y, carLayers[4], JogadasFeitas1, 1};
    Parts Parte2{this, paintCarPlaces[0].x, paintCarPlaces[0].y, carLayers[5], JogadasFeitas1, 1};
    Parts Partea3{this, paintCarPlaces[1].x, paintCarPlaces[1].y, carLayers[0], JogadasFeitas2, 2};
    Parts Partea6{this, paintCarPlaces[1].x, paintCarPlaces[1].y, carLayers[1], JogadasFeitas2, 2};
    Parts Partea4{this, paintCarPlaces[1].x, paintCarPlaces[1].y, carLayers[2], JogadasFeitas2, 2};
    Parts Partea1{this, paintCarPlaces[1].x, paintCarPlaces[1].y, carLayers[3], JogadasFeitas2, 2};
    Parts Partea5{this, paintCarPlaces[1].x, paintCarPlaces[1].y, carLayers[4], JogadasFeitas2, 2};
    Parts Partea2{this, paintCarPlaces[1].x, paintCarPlaces[1].y, carLayers[5], JogadasFeitas2, 2};
    Parts Parteb3{this, paintCarPlaces[2].x, paintCarPlaces[2].y, carLayers[0], JogadasFeitas3, 3};
    Parts Parteb6{this, paintCarPlaces[2].x, paintCarPlaces[2].y, carLayers[1], JogadasFeitas3, 3};
    Parts Parteb4{this, paintCarPlaces[2].x, paintCarPlaces[2].y, carLayers[2], JogadasFeitas3, 3};
    Parts Parteb1{this, paintCarPlaces[2].x, paintCarPlaces[2].y, carLayers[3], JogadasFeitas3, 3};
    Parts Parteb5{this, paintCarPlaces[2].x, paintCarPlaces[2].y, carLayers[4], JogadasFeitas3, 3};
    Parts Parteb2{this, paintCarPlaces[2].x, paintCarPlaces[2].y, carLayers[5], JogadasFeitas3, 3};
    // The palette, in the order of swatchPlaces.
    Paleta White{this, swatchPlaces[0].place.x, swatchPlaces[0].place.y, swatchPlaces[0].colour};
    Paleta Blue{this, swatchPlaces[1].place.x, swatchPlaces[1].place.y, swatchPlaces[1].colour};
    Paleta Yellow{this, swatchPlaces[2].place.x, swatchPlaces[2].place.y, swatchPlaces[2].colour};
    Paleta Orange{this, swatchPlaces[3].place.x, swatchPlaces[3].place.y, swatchPlaces[3].colour};
    Paleta Red{this, swatchPlaces[4].place.x, swatchPlaces[4].place.y, swatchPlaces[4].colour};
    Paleta Purple{this, swatchPlaces[5].place.x, swatchPlaces[5].place.y, swatchPlaces[5].colour};
    Paleta Green{this, swatchPlaces[6].place.x, swatchPlaces[6].place.y, swatchPlaces[6].colour};
    Paleta Pink{this, swatchPlaces[7].place.x, swatchPlaces[7].place.y, swatchPlaces[7].colour};
    int score1{0}; // car 1's opening score; nothing reads it
    int score2{0}; // car 2's opening score; nothing reads it
    int score3{0}; // car 3's opening score; nothing reads it
};

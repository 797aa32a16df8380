/*
 * Builds the paint screen: the road background, the finish button and three cars, each with six
 * layer parts and eight hit polygons. prepareCar gives each layer its unpainted image, or the
 * awning image for the layer called "Toldo". It then adds each polygon's corners and attaches the
 * polygon to every layer whose id matches the polygon's part.
 */
#include "TelaJogo.h"

#include "FinishButton.h"
#include "PaletteColors.h"

TelaJogo::TelaJogo(Jogadas* SequenciaCorreta1, Jogadas* SequenciaCorreta2,
                   Jogadas* SequenciaCorreta3) {
    background.setSprite("images/road.png");
    // Registered in this screen, which deletes it like every object of its own.
    new FinishButton(this, finishButtonPlace.x, finishButtonPlace.y, SequenciaCorreta1,
                     SequenciaCorreta2, SequenciaCorreta3, &JogadasFeitas1, &JogadasFeitas2,
                     &JogadasFeitas3);
    Parts* const car1[carLayerCount] = {&Parte1, &Parte2, &Parte3, &Parte6, &Parte4, &Parte5};
    Parts* const car2[carLayerCount] = {&Partea1, &Partea2, &Partea3, &Partea6, &Partea4, &Partea5};
    Parts* const car3[carLayerCount] = {&Parteb1, &Parteb2, &Parteb3, &Parteb6, &Parteb4, &Parteb5};
    PolygonCollider* const polygons1[carPolygonCount] = {&poly1, &poly2, &poly3, &poly4,
                                                         &poly5, &poly6, &poly7, &poly8};
    PolygonCollider* const polygons2[carPolygonCount] = {&polya1, &polya2, &polya3, &polya4,
                                                         &polya5, &polya6, &polya7, &polya8};
    PolygonCollider* const polygons3[carPolygonCount] = {&polyb1, &polyb2, &polyb3, &polyb4,
                                                         &polyb5, &polyb6, &polyb7, &polyb8};
    prepareCar(car1, polygons1);
    prepareCar(car2, polygons2);
    prepareCar(car3, polygons3);
    // These scores are taken once, here, against player lists that are still freshly made, and
    // Score also prints each correct list.
    score1 = JogadasFeitas1.Score(*SequenciaCorreta1);
    score2 = JogadasFeitas2.Score(*SequenciaCorreta2);
    score3 = JogadasFeitas3.Score(*SequenciaCorreta3);
}

void TelaJogo::prepareCar(Parts* const layers[carLayerCount],
                          PolygonCollider* const polygons[carPolygonCount]) {
    for (int layer = 0; layer < carLayerCount; ++layer) {
        Parts& part = *layers[layer];
        if (part.getId() == "Toldo")
            part.setSprite(Parts::awningImage);
        else
            part.setSprite(Parts::imagePath(part.getId(), unpaintedColor.name).c_str());
    }
    for (int k = 0; k < carPolygonCount; ++k) {
        const CarPolygon& shape = carPolygons[k];
        for (int v = 0; v < shape.vertexCount; ++v)
            polygons[k]->addVertex(shape.vertices[v][0], shape.vertices[v][1]);
        // A polygon whose part matches no layer is built but attached nowhere.
        for (int layer = 0; layer < carLayerCount; ++layer)
            if (layers[layer]->getId() == shape.part)
                layers[layer]->addCollider(*polygons[k]);
    }
}

/*
 * Builds the memorise screen: three cars, each of five layered part objects and an awning, set at
 * their memorise positions. For each car the correct list is coloured at random. Each entry is
 * then read out to choose its layer's picture and copied into a second list, which replaces the
 * randomised one.
 */
#include "PaintingScene.h"

#include <string>

#include "Parts.h"

namespace {

void placeCar(Object* const layers[Jogadas::Entries], Object& awning, ScreenPoint place) {
    for (int p = 0; p < Jogadas::Entries; ++p)
        layers[p]->setPosition(place.x, place.y);
    awning.setPosition(place.x, place.y);
}

} // namespace

PaintingScene::PaintingScene() {
    background.setSprite("images/image10.png");
    texto.setPosition(memoriseTextPlace.x, memoriseTextPlace.y);
    Object* const car1[Jogadas::Entries] = {cp0, cp, cp2, cp3, cp4};
    Object* const car2[Jogadas::Entries] = {Ib0, Ib, Ib2, Ib3, Ib4};
    Object* const car3[Jogadas::Entries] = {pt0, pt, pt2, pt3, pt4};
    placeCar(car1, Toldo1, memoriseCarPlaces[0]);
    placeCar(car2, Toldo, memoriseCarPlaces[1]);
    placeCar(car3, Toldo2, memoriseCarPlaces[2]);
    showAndCopy(SequenciaCorreta, ListaAux, car1, Toldo1);
    showAndCopy(SequenciaCorreta1, ListaAux1, car2, Toldo);
    showAndCopy(SequenciaCorreta2, ListaAux2, car3, Toldo2);
}

void PaintingScene::showAndCopy(Jogadas*& random, Jogadas* copy,
                                Object* const layers[Jogadas::Entries], Object& awning) {
    random->ColorRandomizer();
    for (int p = 0; p < Jogadas::Entries; ++p) {
        // RetiraNoLugar returns part/colour and resets the entry to unpainted, so the randomised
        // list is used up and only the copy keeps the colours.
        const std::string entry = random->RetiraNoLugar(p);
        const std::size_t slash = entry.rfind('/');
        const std::string part = entry.substr(0, slash);
        const std::string colour = entry.substr(slash + 1);
        layers[p]->setSprite(Parts::imagePath(part, colour).c_str());
        copy->InsereNoLugar(part, colour, p);
    }
    awning.setSprite(Parts::awningImage);
    delete random;
    random = copy;
}

/*
 * A car part object that drifts at the car speed and, when clicked, takes the chosen colour,
 * records it in its player's list and shows that colour's picture.
 */
#include "Parts.h"

#include "ColorManager.h"
#include "Jogadas.h"
#include "PolygonCollider.h"
#include "ScreenLayout.h"

Parts::Parts(Scene* scene, float x, float y, std::string id, Jogadas& JogadasFeitas, int carro)
    : Object(scene), jogue(&JogadasFeitas) {
    setPosition(x, y);
    setId(id);
    setTargetColliderList(lista);
    setVelocity(carDrift.x, carDrift.y);
    Carro = carro;
}

std::string Parts::imagePath(const std::string& part, const std::string& colour) {
    return "images/" + part + "/" + part + colour + ".png";
}

void Parts::addCollider(PolygonCollider& poly) {
    lista.addColliderBody(&poly);
}

void Parts::onMouseDown() {
    Color = ColorManager::getColor();
    // Replace recolours every entry with this part's name.
    jogue->Replace(Id, Color);
    setSprite(imagePath(Id, Color).c_str());
    jogue->Imprime();
}

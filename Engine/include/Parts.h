#pragma once

#include <string>

#include "ColliderList.h"
#include "MouseListener.h"
#include "Object.h"

class Jogadas;
class PolygonCollider;
class Scene;

// One image layer of a car on the paint screen: pressing it paints it in the current colour.
class Parts : public Object, public MouseListener {
public:
    Parts(Scene* scene, float x, float y, std::string Id, Jogadas& JogadasFeitas, int carro);
    virtual ~Parts() = default;

    // The picture of a car part in a colour; the same file on the memorise and paint screens.
    static std::string imagePath(const std::string& part, const std::string& colour);
    // The picture of the fixed awning layer, which has no colour.
    static constexpr const char* awningImage = "images/Toldo/Toldo.png";

    void addCollider(PolygonCollider& poly);
    virtual void onMouseDown() override;

    void setId(std::string i) { Id = i; }
    void setColor(std::string c) { Color = c; }
    std::string getId() const { return Id; }
    std::string getColor() const { return Color; }

private:
    Jogadas* jogue;           // the player list of this part's car; not owned
    std::string Color;        // the colour the part was painted last
    std::string Id;           // the part name, also the directory and stem of its images
    ColliderList lista{this}; // the hit area; holds the polygons the screen adds
    int Carro;                // the car number, 1 to 3
};

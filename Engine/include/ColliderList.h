#pragma once

#include <list>

#include "Transformable.h"

class ColliderBody;

// An object's hit area: the union of its bodies, placed at the owner's global position.
class ColliderList : public Transformable {
public:
    explicit ColliderList(Transformable* owner);
    ColliderList() = default;
    ColliderList(const ColliderList&) = delete;
    ColliderList& operator=(const ColliderList&) = delete;
    ~ColliderList() override = default;

    // The body is not adopted: it must outlive the list.
    void addColliderBody(ColliderBody* body);
    void addColliderBody(ColliderBody& body);
    // Whether any body contains the screen point; an empty list contains none.
    bool isInsideAll(float x, float y) const;

private:
    std::list<ColliderBody*> ColliderBodyList; // the bodies, in the order added; not owned
};

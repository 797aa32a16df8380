#pragma once

class Object;

// The rectangle collision test between two scene objects; static members only.
class CollisionManager {
public:
    CollisionManager() = default;
    virtual ~CollisionManager() = default;

    // On a hit, writes "colisao" and tells each object of the other, obj1 first.
    static void VerifyCollision(Object* obj1, Object* obj2);
};

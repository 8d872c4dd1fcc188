#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"

namespace stickworks::detail {

/// What stands for an object in Bullet's world, for as long as it exists. A mover has a mass and is moved by Bullet;
/// any other proxy only follows its object.
class Proxy : public btRigidBody {
public:
    /// All that a proxy is made from. When any of it changes, a new one takes its place.
    struct Recipe {
        SceneObject* object = nullptr;
        float mass = 0;
        /// Null for a body without a shape, which touches nothing.
        Collider* collider = nullptr;
        std::uint64_t life = 0;
        Solid solid{.radius = 0.5f};
        Layer layer = Layer::Default;
        LayerMask collidesWith;
        bool trigger = false;
        float friction = 0;
        float bounciness = 0;

        bool operator==(const Recipe&) const = default;
    };

    Proxy(btDiscreteDynamicsWorld& world, const Recipe& recipe);
    ~Proxy() override;

    static const Proxy& Of(const btCollisionObject* object) { return *static_cast<const Proxy*>(object); }
    static const Proxy& Of(const btBroadphaseProxy* handle) {
        return Of(static_cast<const btCollisionObject*>(handle->m_clientObject));
    }

    const Recipe recipe;
    /// The objects that it hangs from by joints.
    std::vector<const SceneObject*> holders;

    bool IsMover() const { return recipe.mass > 0; }
    /// Goes to where the game has put the object since the last step, if it has.
    void FollowObject(float deltaTime);
    /// Puts the object where Bullet has moved the proxy. Its ancestors must have been placed.
    void PlaceObject();

    bool checkCollideWithOverride(const btCollisionObject* other) const override;

private:
    bool Spares(const Proxy& other) const;

    btDiscreteDynamicsWorld& world;
    std::unique_ptr<btCollisionShape> shape;
    /// Its own movement counts as a velocity, which carries and kicks what it touches.
    bool pushes;
    std::uint32_t revision;
};

}  // namespace stickworks::detail

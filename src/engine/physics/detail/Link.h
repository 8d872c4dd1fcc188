#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/detail/Proxy.h"

namespace stickworks::detail {

/// What stands for a joint in Bullet's world, for as long as it exists. It keeps both of its proxies alive.
class Link {
public:
    /// The rest pose is that of the limb's object in the space of the holder's.
    Link(btDiscreteDynamicsWorld& world, std::shared_ptr<Proxy> limbProxy, std::shared_ptr<Proxy> holderProxy,
         const Joint::Freedom& freedom, const Vector3& restPosition, const Quaternion& restRotation);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    const std::shared_ptr<Proxy> limb;
    const std::shared_ptr<Proxy> holder;

private:
    btDiscreteDynamicsWorld& world;
    std::unique_ptr<btTypedConstraint> constraint;
};

}  // namespace stickworks::detail

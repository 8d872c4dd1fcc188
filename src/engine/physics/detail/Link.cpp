/*
 * Joins a limb's proxy to its holder's with a Bullet constraint, in frames that bring the hinge's
 * or socket's axis onto the one Bullet uses. The link shares ownership of both proxies, since the
 * constraint refers to them. While it exists, the constraint is in the world and the holder's
 * object is among the limb's holders.
 */
#include "engine/physics/detail/Link.h"

#include "engine/physics/detail/Shapes.h"

namespace stickworks::detail {
namespace {

/// Bullet's hinge turns about the z axis of its frames.
Quaternion FrameOf(const Hinge& hinge) {
    return LookRotation(hinge.axis);
}

/// Its cone opens along x.
Quaternion FrameOf(const BallSocket& socket) {
    // The quarter turn is applied first and lays x along z, which the look rotation then points
    // along the socket's axis.
    return LookRotation(socket.axis) * AngleAxis(-90, UP);
}

std::unique_ptr<btTypedConstraint> Constrain(const Hinge& hinge, Proxy& limb, Proxy& holder, const btTransform& inLimb,
                                             const btTransform& inHolder) {
    auto constraint = std::make_unique<btHingeConstraint>(limb, holder, inLimb, inHolder);
    // A full turn, such as the default of -180 to 180, sets no limit and leaves the hinge free.
    if (hinge.max - hinge.min < 360) constraint->setLimit(glm::radians(hinge.min), glm::radians(hinge.max));
    return constraint;
}

std::unique_ptr<btTypedConstraint> Constrain(const BallSocket& socket, Proxy& limb, Proxy& holder,
                                             const btTransform& inLimb, const btTransform& inHolder) {
    auto constraint = std::make_unique<btConeTwistConstraint>(limb, holder, inLimb, inHolder);
    constraint->setLimit(glm::radians(socket.swing), glm::radians(socket.swing), glm::radians(socket.twist));
    return constraint;
}

}  // namespace

Link::Link(btDiscreteDynamicsWorld& world, std::shared_ptr<Proxy> limbProxy, std::shared_ptr<Proxy> holderProxy,
           const Joint::Freedom& freedom, const Vector3& restPosition, const Quaternion& restRotation)
    : limb(std::move(limbProxy)), holder(std::move(holderProxy)), world(world) {
    // Pivots count from the solid's centre, not the object's origin: a rest height of 1 at scale 2
    // with the centre at 0.5 gives 2 - 0.5 = 1.5.
    const Vector3 pivot = restPosition * holder->recipe.object->transform.WorldScale() - holder->recipe.solid.center;
    const auto constrain = [&](const auto& kind) {
        const Quaternion frame = FrameOf(kind);
        // The limb hangs by its own origin, which lies at minus its centre. The holder's frame
        // adds the rest rotation, so the two frames agree in the rest pose.
        return Constrain(kind, *limb, *holder, btTransform(ToBullet(frame), ToBullet(-limb->recipe.solid.center)),
                         btTransform(ToBullet(restRotation * frame), ToBullet(pivot)));
    };
    constraint = std::visit(constrain, freedom);
    world.addConstraint(constraint.get());
    limb->holders.push_back(holder->recipe.object);
}

Link::~Link() {
    std::erase(limb->holders, holder->recipe.object);
    // The world holds a bare pointer to the constraint, so it is taken out while the constraint
    // still exists.
    world.removeConstraint(constraint.get());
}

}  // namespace stickworks::detail

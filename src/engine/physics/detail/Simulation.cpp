#include "engine/physics/detail/Simulation.h"

#include "engine/physics/detail/Link.h"
#include "engine/physics/detail/Shapes.h"

namespace stickworks::detail {
namespace {

/// A frame is cut into equal substeps, so that no remainder makes motion judder. This length gives two to any frame of
/// about a sixtieth of a second.
constexpr float LONGEST_SUBSTEP = 0.01f;
constexpr float MOST_SUBSTEPS = 32;
/// How far even the smallest body may travel in a substep.
constexpr float SHORTEST_STRIDE = 0.1f;
constexpr float FASTEST_SPIN = 7;

btDefaultCollisionConstructionInfo SmallPools() {
    // Beyond these Bullet uses the heap. Its own sizes would cost every scene 4 MB.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

/// The first live collider of an object, a solid one before a trigger.
Collider* ShapeOf(const SceneObject& object) {
    Collider* shape = nullptr;
    object.ForEach<Collider>([&shape](Collider& collider) {
        if (collider.IsLive() && (!shape || (shape->IsTrigger() && !collider.IsTrigger()))) shape = &collider;
    });
    return shape;
}

int DepthOf(const Transform& transform) {
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

void Tell(const Collider& listening, Collider& other) {
    listening.Object().ForEach<IContactListener>([&](IContactListener& listener) {
        if (!listening.Object().IsActive()) return;
        listening.IsTrigger() || other.IsTrigger() ? listener.OnTriggerEnter(other) : listener.OnCollisionEnter(other);
    });
}

}  // namespace

Simulation::Simulation(const std::array<std::vector<Collider*>, 32>& layerColliders, std::vector<RigidBody*>& bodies,
                       Roster<Joint>& joints)
    : layerColliders(layerColliders), bodies(bodies), joints(joints), configuration(SmallPools()) {
    collidesWith.fill(LayerMask::All());
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);
    // Overlap is always undone by moving a body, never by speeding it up: it would hop after a hard landing.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    SetGravity(UP * -9.81f);

    // Bullet would multiply, and nothing would bounce off a surface that was left as it is.
    gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getFriction() + b->getFriction()) / 2;
    };
    gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
        return (a->getRestitution() + b->getRestitution()) / 2;
    };
}

void Simulation::SetCollidesWith(Layer layer, LayerMask others) {
    for (std::size_t i = 0; i < collidesWith.size(); ++i) {
        LayerMask& mask = collidesWith[i];
        mask = others.Has(static_cast<Layer>(i)) ? mask | LayerMask{layer} : mask & ~LayerMask{layer};
    }
    collidesWith[LayerIndex(layer)] = others;
}

void Simulation::SetGravity(const Vector3& value) {
    world.setGravity(ToBullet(value));
}

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const Proxy& a = Proxy::Of(first);
    const Proxy& b = Proxy::Of(second);
    return (a.IsMover() || b.IsMover()) && a.recipe.collidesWith.Has(b.recipe.layer) &&
           b.recipe.collidesWith.Has(a.recipe.layer);
}

void Simulation::Step(float deltaTime) {
    UpdateObstacles(UpdateMovers(deltaTime), deltaTime);
    UpdateLinks(deltaTime);

    std::vector<Contact> contacts;
    for (int i = 0, substeps = SubstepsFor(deltaTime); i < substeps; ++i) {
        world.stepSimulation(deltaTime / static_cast<float>(substeps), 0);
        GatherContacts(contacts);
    }
    PlaceMovers();

    std::ranges::sort(contacts, {}, &Contact::Lives);
    contacts.erase(std::ranges::unique(contacts, {}, &Contact::Lives).begin(), contacts.end());
    const std::vector<Contact> before = std::exchange(touching, std::move(contacts));
    for (const Contact& contact : touching) {
        if (!std::ranges::binary_search(before, contact.Lives(), {}, &Contact::Lives)) Announce(contact);
    }
}

void Simulation::Update(std::shared_ptr<Proxy>& proxy, const Proxy::Recipe& recipe, float deltaTime) {
    if (proxy && proxy->recipe == recipe) {
        proxy->FollowObject(deltaTime);
    } else {
        proxy.reset();
        proxy = std::make_shared<Proxy>(world, recipe);
    }
}

Proxy::Recipe Simulation::RecipeFor(SceneObject& object, Collider* collider, float mass) const {
    if (!collider) return {&object, mass};
    return {.object = &object,
            .mass = mass,
            .collider = collider,
            .life = collider->life,
            .solid = collider->GetSolid(),
            .layer = object.layer,
            .collidesWith = collidesWith[LayerIndex(object.layer)],
            .trigger = collider->trigger,
            .friction = collider->friction,
            .bounciness = collider->bounciness};
}

LayerMask Simulation::UpdateMovers(float deltaTime) {
    LayerMask reached;
    movers.clear();
    for (RigidBody* body : bodies) {
        if (body->kinematic) continue;
        if (!std::exchange(body->shapeSettled, true)) body->shape = ShapeOf(body->Object());
        Collider* shape = body->shape;
        Update(body->proxy, RecipeFor(body->Object(), shape, body->mass), deltaTime);
        LoadMotion(*body);
        if (shape) shape->shapesMover = true;
        reached = reached | body->proxy->recipe.collidesWith;
        movers.push_back({body, DepthOf(body->GetTransform())});
    }
    return reached;
}

void Simulation::UpdateObstacles(LayerMask layers, float deltaTime) {
    // Elsewhere no collider has a proxy, or needs one.
    const LayerMask visited = layers | proxied;
    obstacles.clear();
    for (std::size_t layer = 0; layer < layerColliders.size(); ++layer) {
        const std::vector<Collider*>& onLayer = layerColliders[layer];
        if (visited.Has(static_cast<Layer>(layer))) obstacles.insert(obstacles.end(), onLayer.begin(), onLayer.end());
    }
    // Bullet's results depend on the order in which it is given the proxies: it is that in which the colliders became
    // live, whatever their layers.
    std::ranges::sort(obstacles, {}, &Collider::life);

    proxied = {};
    for (Collider* collider : obstacles) {
        if (std::exchange(collider->shapesMover, false) || !layers.Has(collider->Object().layer)) {
            collider->proxy.reset();
        } else {
            Update(collider->proxy, RecipeFor(collider->Object(), collider, 0), deltaTime);
            proxied = proxied | LayerMask{collider->Object().layer};
        }
    }
    for (const Mover& mover : movers) {
        if (mover.body->shape) mover.body->shape->shapesMover = false;
    }
}

void Simulation::UpdateLinks(float deltaTime) {
    // A kinematic body has no proxy of its own, unless something hangs from it.
    const auto proxyOf = [&](RigidBody& body) -> const std::shared_ptr<Proxy>& {
        if (body.kinematic && !body.proxy) {
            body.proxy = std::make_shared<Proxy>(world, Proxy::Recipe{&body.Object()});
            body.SetStepped(true);
        }
        return body.proxy;
    };
    for (RigidBody* body : bodies) {
        if (body->kinematic) body->proxy->FollowObject(deltaTime);
    }
    joints.ForEach([&](Joint& joint) {
        if (!joint.body->IsLive() || !joint.holder.IsLive() || (joint.body->kinematic && joint.holder.kinematic)) {
            return joint.link.reset();
        }
        const std::shared_ptr<Proxy>& limb = proxyOf(*joint.body);
        const std::shared_ptr<Proxy>& holder = proxyOf(joint.holder);
        if (joint.link && joint.link->limb == limb && joint.link->holder == holder) return;
        joint.link.reset();
        joint.link = std::make_shared<Link>(world, limb, holder, joint.freedom, joint.restPosition, joint.restRotation);
    });
}

void Simulation::LoadMotion(RigidBody& body) {
    Proxy& proxy = *body.proxy;
    const btVector3 freeAlong = ToBullet(Vector3(glm::not_(body.constraints.position)));
    const btVector3 freeAbout = ToBullet(Vector3(glm::not_(body.constraints.rotation)));
    proxy.setLinearFactor(freeAlong);
    proxy.setAngularFactor(freeAbout);
    proxy.setDamping(1 - std::exp(-body.linearDamping), 1 - std::exp(-body.angularDamping));

    const RigidBody::Motion& motion = body.motion;
    const btVector3 spin =
        (ToBullet(motion.angularVelocity) + proxy.getInvInertiaTensorWorld() * ToBullet(motion.torqueImpulse)) *
        freeAbout;
    proxy.setLinearVelocity(ToBullet(motion.velocity) * freeAlong);
    proxy.setAngularVelocity(spin * (FASTEST_SPIN / std::max(spin.length(), FASTEST_SPIN)));
}

int Simulation::SubstepsFor(float deltaTime) const {
    if (movers.empty()) return 0;
    // No body moves by more than half its own thickness at a time, so none can pass through anything, however thin.
    float rate = 1 / LONGEST_SUBSTEP;
    for (const Mover& mover : movers) {
        const Proxy& proxy = *mover.body->proxy;
        const Vector3 half = proxy.recipe.solid.HalfSize();
        const float stride = std::max(std::min({half.x, half.y, half.z}), SHORTEST_STRIDE);
        rate = std::max(rate, proxy.getLinearVelocity().length() / stride);
    }
    return static_cast<int>(std::min(std::ceil(deltaTime * rate), MOST_SUBSTEPS));
}

void Simulation::GatherContacts(std::vector<Contact>& contacts) {
    const auto partyOf = [](const btCollisionObject* object) {
        const Proxy& proxy = Proxy::Of(object);
        return Party{proxy.recipe.life, proxy.recipe.collider, proxy.IsMover()};
    };
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        Contact& contact = contacts.emplace_back(partyOf(manifold.getBody0()), partyOf(manifold.getBody1()));
        if (contact.first.life > contact.second.life) std::swap(contact.first, contact.second);
    }
}

void Simulation::PlaceMovers() {
    // Parents first: placing one drags its children along.
    std::ranges::stable_sort(movers, {}, &Mover::depth);
    for (const Mover& mover : movers) {
        Proxy& proxy = *mover.body->proxy;
        proxy.PlaceObject();
        mover.body->motion = {FromBullet(proxy.getLinearVelocity()), FromBullet(proxy.getAngularVelocity())};
    }
}

bool Simulation::Party::IsPresent() const {
    return collider->life == life && !(mover && collider->Object().Get<RigidBody>()->kinematic);
}

void Simulation::Announce(const Contact& contact) {
    // An earlier listener may have taken one of the two out of play.
    if (!contact.first.IsPresent() || !contact.second.IsPresent()) return;
    Tell(*contact.first.collider, *contact.second.collider);
    Tell(*contact.second.collider, *contact.first.collider);
}

}  // namespace stickworks::detail

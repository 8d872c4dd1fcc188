/*
 * Simulates particles on the CPU and reports how they should look. StepAll drives it: a system
 * that is playing first emits, and then whatever is in the air moves, ages and dies. Playing
 * governs only the births, so a stopped system keeps moving its particles until they run out,
 * while a disabled one drops them at once. World-space particles take on the object's placement at
 * birth, local ones when Looks reads them.
 */
#include "engine/render/ParticleSystem.h"

namespace stickworks {
namespace {

/// Shared by the systems of a scene, so that two copies of one effect differ.
struct ParticleDice {
    Random random{1};
};

/// Evenly spread over the directions within an angle of straight up.
Vector3 DirectionInCone(float degrees, Random& random) {
    // An even draw of the height gives an even spread, because slices of a ball of equal thickness
    // have equal surface. At 180 degrees it runs from -1 to 1, the whole ball; at 0 it is 1,
    // straight up.
    const float height = random.Range(std::cos(glm::radians(degrees)), 1);
    // Rounding can lift the square of the height a little above 1, and the root of a negative
    // number would spread NaN into the particle.
    const float width = std::sqrt(std::max(0.f, 1 - height * height));
    const float turn = random.Range(0, 2 * PI);
    return {width * std::cos(turn), height, width * std::sin(turn)};
}

/// Where a particle starts and which way it leaves, in the object's space.
Ray Launch(const ParticleSettings& settings, Random& random) {
    using enum ParticleSettings::Emitter;
    if (settings.emitter == Box) return {random.InBox(settings.boxSize / -2.f, settings.boxSize / 2.f), UP};
    const Vector3 direction = DirectionInCone(settings.emitter == Sphere ? 180 : settings.coneAngle, random);
    // The root evens out the disc: a draw of 0.25 lands at half the radius, within which lies a
    // quarter of the area.
    const float distance = settings.radius * std::sqrt(random.Value());
    if (settings.emitter == Sphere) return {direction * distance, direction};
    // From the side of the disc toward which it leans, so that paths do not cross.
    const float turn = settings.coneAngle > 0 ? std::atan2(direction.z, direction.x) : random.Range(0, 2 * PI);
    return {Vector3(std::cos(turn), 0, std::sin(turn)) * distance, direction};
}

Color Gradient(const std::vector<Color>& colors, float fraction) {
    // Needs at least one colour, as the size less one would wrap round for none. With three
    // colours, a fraction of 0.75 gives place 1.5, halfway between the second and the third.
    const float place = fraction * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], glm::fract(place));
}

}  // namespace

void ParticleSystem::Play() {
    SetTreePlaying(true);
}

void ParticleSystem::Stop() {
    SetTreePlaying(false);
}

void ParticleSystem::SetTreePlaying(bool value) {
    for (const SceneObject* object : Object().Tree()) {
        object->ForEach<ParticleSystem>([value](ParticleSystem& system) { system.SetPlaying(value); });
    }
}

void ParticleSystem::SetPlaying(bool value) {
    // Only a change resets the clock and the debt, so Play on a system that already plays does not
    // start its bursts again.
    if (value == std::exchange(playing, value)) return;
    playTime = 0;
    owed = 0;
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    if (settings.playOnEnable) SetPlaying(true);
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    // Leaves the clock at 0 and playing false, so that the next OnEnable counts as a change and
    // starts from the beginning.
    SetPlaying(false);
    particles.clear();
}

void ParticleSystem::StepAll(Scene& scene, float deltaTime) {
    Random& random = scene.Service<ParticleDice>().random;
    scene.Live<ParticleSystem>().ForEachFetchingAhead([&](ParticleSystem& system) {
        // Emit comes before Move, so a newborn flies in its first frame. One with a lifetime of 0
        // is also erased in that same step, before Looks could divide by it.
        if (system.playing) system.Emit(deltaTime, random);
        if (!system.particles.empty()) system.Move(deltaTime);
    });
}

void ParticleSystem::Emit(float deltaTime, Random& random) {
    const float until = playTime + deltaTime;
    // At a rate of 30 and a step of 1/60 second, each frame adds 0.5, so a particle is born every
    // second frame. The fraction stays owed.
    owed += settings.rate * deltaTime;
    for (const auto& [time, count] : settings.bursts) {
        // The step takes in its start but not its end, so a burst on the edge between two steps
        // fires once. One at time 0 fires in the first step.
        if (time >= playTime && time < until) owed += static_cast<float>(count);
    }
    for (; owed >= 1; --owed) particles.push_back(NewParticle(random));

    const bool over = until > settings.duration;
    playTime = over ? 0 : until;
    // An ending needs no reset of the debt here: the next SetPlaying(true) finds a change and
    // clears it.
    playing = !over || settings.loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle(Random& random) const {
    const auto draw = [&](const ParticleSettings::Range& range) { return random.Range(range.min, range.max); };
    const Ray launch = Launch(settings, random);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * draw(settings.speed),
                      .axis = DirectionInCone(180, random),
                      .color = random.Pick(settings.palette),
                      .size = draw(settings.size),
                      .spin = draw(settings.spin),
                      .lifetime = draw(settings.lifetime)};
    if (particle.spin != 0) particle.angle = random.Range(0, 360);
    // From here on a world-space particle no longer depends on the object, which may move or
    // shrink without affecting it.
    if (!settings.localSpace) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = GetTransform().Rotation() * particle.velocity * Scale();
        particle.size *= Scale();
    }
    return particle;
}

void ParticleSystem::Move(float deltaTime) {
    // Local particles need the world's up turned back into the object's space; its scale is left
    // out, as Looks applies it with the matrix. World particles get the scale here.
    const Vector3 up = settings.localSpace ? glm::conjugate(GetTransform().Rotation()) * UP : UP * Scale();
    const Vector3 fall = up * (-settings.gravity * deltaTime);
    // An exponential loses the same speed whatever the frame rate: two steps of half a second keep
    // as much as one of a whole second.
    const float speedKept = std::exp(-settings.drag * deltaTime);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept + fall;
        particle.position += particle.velocity * deltaTime;
        particle.angle += particle.spin * deltaTime;
        particle.age += deltaTime;
    }
    // Keeps the order of the survivors; with births added at the back, that is what makes Looks
    // run from oldest to youngest.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

std::vector<ParticleSystem::Look> ParticleSystem::Looks() const {
    const Matrix4 toWorld = settings.localSpace ? GetTransform().LocalToWorld() : Matrix4(1);
    const float scale = settings.localSpace ? Scale() : 1;
    std::vector<Look> looks;
    looks.reserve(particles.size());
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // The fourth place is 1 for a position and 0 for a velocity, so the object's own position
        // shifts only the former.
        looks.push_back({.position = toWorld * Vector4(particle.position, 1),
                         .velocity = toWorld * Vector4(particle.velocity, 0),
                         .axis = particle.axis,
                         .angle = particle.angle,
                         .size = particle.size * scale * settings.sizeOverLife.Evaluate(life),
                         .color = particle.color * Gradient(settings.colorOverLife, life)});
    }
    return looks;
}

float ParticleSystem::Scale() const {
    // The mean of the three axes without their signs, since a particle has a single size: a scale
    // of (1, -2, 3) gives 2.
    return glm::dot(glm::abs(GetTransform().WorldScale()), ONE) / 3;
}

}  // namespace stickworks

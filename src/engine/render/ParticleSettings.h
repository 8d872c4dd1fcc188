#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace stickworks {

/// All that describes one kind of particle: when and where they are born, how they fly and how they look. Lengths
/// grow with the scale of the system's object.
struct ParticleSettings {
    /// Each particle draws its own value between the two. One number stands for both.
    struct Range {
        Range(float value) : min(value), max(value) {}
        Range(float min, float max) : min(min), max(max) {}

        float min;
        float max;
    };

    struct Burst {
        /// Seconds into the duration.
        float time = 0;
        int count = 0;
    };

    /// A cone sends them up the object's y axis from a disc, a sphere outwards, a box straight up.
    enum class Emitter { Cone, Sphere, Box };
    /// Flat shapes that face the camera and take no light. A spark is drawn out along its flight.
    enum class Shape { SoftDisc, Disc, Ring, Star, Spark, Square };

    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    /// Seconds of emitting, after which it stops or starts over.
    float duration = 1;
    bool loop = false;
    /// Starts afresh whenever it becomes live, as a pooled effect must.
    bool playOnEnable = true;

    Emitter emitter = Emitter::Cone;
    /// Degrees between a cone's axis and its side: 0 is a jet, 90 half a ball.
    float coneAngle = 25;
    /// Of a cone's foot or of a sphere.
    float radius = 0;
    Vector3 boxSize{1};
    /// Particles move with the object, instead of being left behind in the world.
    bool localSpace = false;

    Range lifetime = 1;
    Range speed = 1;
    /// Downward acceleration. Smoke has less than none.
    float gravity = 0;
    /// How fast speed is lost: at 1, about two thirds of it in a second.
    float drag = 0;
    /// Degrees a second, from a random start. Flat shapes turn on the screen and meshes tumble; at 0 they are upright.
    Range spin = 0;

    /// The width of a flat shape, or the scale of a mesh.
    Range size = 0.2f;
    /// Multiplies the size, over a life that runs from 0 to 1.
    Curve sizeOverLife = Curve::Lines({{0, 1}});
    /// Each particle picks one.
    std::vector<Color> palette{Color(1)};
    /// Multiply its colour, spread evenly over its life. Alpha fades it, unless it is an opaque mesh.
    std::vector<Color> colorOverLife{Color(1)};

    Shape shape = Shape::SoftDisc;
    /// A flat shape adds its light to what is behind it.
    bool additive = false;
    /// With a mesh, such as a puff or a coin, every particle is one of those in place of a flat shape.
    MeshRef mesh;
    /// Of the mesh. Plain "Lit" when null.
    MaterialRef material;
    bool castsShadow = false;
};

}  // namespace stickworks

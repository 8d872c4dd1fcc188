#pragma once

#include "content/art/stickman/Pose.h"
#include "content/art/stickman/Skeleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/Catalog.h"
#include "engine/render/Renderer.h"

namespace stickworks {

inline constexpr int STICK_MAN_LEVELS = 16;

/// The parts of one stick-man that others hold on to. All are owned by his scene.
struct StickMan {
    /// On a child of the root. Any level's mesh and material fit it.
    SkinnedRenderer* renderer = nullptr;
    /// On the root, whose own transform it never writes.
    Animator* animator = nullptr;
    /// The middles of his fists, named "leftHand" and "rightHand". They are for tools: see WorkPoses.h.
    Pair<Transform*> hands;
    /// Under his ankles, named "leftSole" and "rightSole".
    Pair<Transform*> soles;
    /// Wearing points with his head's axes: the top of his head, and the spot between his eyes. The head is a ball of
    /// Skeleton::HEAD_RADIUS, and each eye is 0.075 to the side.
    Transform* headTop = nullptr;
    Transform* face = nullptr;
    /// A wearing point with his chest's axes, on the middle of his back.
    Transform* back = nullptr;
    std::array<Transform*, Skeleton::BONE_COUNT> bones{};
};

/// Names the mesh, material and sprite "human.N" of every level, the sprite "human.unknown" and the graph "human".
void DefineStickMan(Catalog& catalog);

/// Builds him under an object, on its layer, standing on its origin and facing +z.
StickMan BuildStickMan(SceneObject& root, int level);

/// From the root to the point under his left (-1) or right (1) foot, which a pedal follows.
std::string SolePath(float side);

}  // namespace stickworks

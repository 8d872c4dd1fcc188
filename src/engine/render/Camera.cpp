/*
 * Converts points between world, viewport and screen, and builds the matrices for drawing. Both
 * rest on HalfExtent, so that picking and drawing agree on what a pixel covers.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"

namespace stickworks {

float Camera::DepthOf(const Vector3& world) const {
    return glm::dot(GetTransform().Forward(), world - GetTransform().Position());
}

Vector3 Camera::WorldToViewport(const Vector3& world) const {
    const Vector3 seen = glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
    if (seen.z == 0) return {};
    // At this depth the view reaches HalfExtent times z to each side, so the division gives -1 to
    // 1 within the picture. A point behind the camera keeps its negative z and comes out mirrored.
    return {Vector2(seen) / (HalfExtent() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreen(const Vector3& world) const {
    return WorldToViewport(world) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorld(const Vector3& screen) const {
    const Vector2 across = (Vector2(screen) / PixelSize() * 2.f - 1.f) * HalfExtent();
    return GetTransform().Position() + GetTransform().Rotation() * (Vector3(across, 1) * screen.z);
}

Ray Camera::ScreenToRay(const Vector2& screen) const {
    const Vector3 origin = ScreenToWorld({screen, nearPlane});
    return {origin, glm::normalize(ScreenToWorld({screen, farPlane}) - origin)};
}

Vector2 Camera::PixelSize() const {
    return target ? Vector2(target->size) : Engine::Current().ScreenSize();
}

Matrix4 Camera::View() const {
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfExtent() * nearPlane;
    return glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vector2 Camera::HalfExtent() const {
    const float aspect = PixelSize().x / PixelSize().y;
    // With a narrowestAspect of 1.6 and a picture of 0.8 the last factor is 2: the width stays
    // that of 1.6 and the height doubles.
    return Vector2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2) * std::max(narrowestAspect / aspect, 1.f);
}

}  // namespace stickworks

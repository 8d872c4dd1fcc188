#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"

namespace stickworks {

/// Looks along its object's forward axis and draws the objects of its own scene.
///
/// A screen point is in pixels from the bottom left, a viewport point from 0 to 1; the z of both is the depth along
/// the view axis.
class Camera : public Listed<Camera> {
public:
    /// What it starts its picture with: the scene's sky, its own colour, or what earlier cameras drew.
    enum class Backdrop { Sky, Color, Keep };

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// Width over height. A narrower picture sees more above and below, rather than less at the sides.
    float narrowestAspect = 0;
    float nearPlane = 1;
    float farPlane = 1000;
    LayerMask layers = LayerMask::All();
    /// Those of its layers that it draws in a second pass over the others. The two passes neither cut nor shade each
    /// other.
    LayerMask overlayLayers;
    /// Cameras and screen canvases of all scenes are drawn from the lowest order to the highest.
    int order = 0;
    Backdrop backdrop = Backdrop::Sky;
    Color backdropColor{0, 0, 0, 1};
    /// Null for the screen. Cameras with a target are drawn first; a clear backdrop colour leaves its ground clear.
    RenderTextureRef target;

    /// Along the view axis.
    float DepthOf(const Vector3& world) const;
    Vector3 WorldToViewport(const Vector3& world) const;
    Vector3 WorldToScreen(const Vector3& world) const;
    Vector3 ScreenToWorld(const Vector3& screen) const;
    /// Starts on the near plane.
    Ray ScreenToRay(const Vector2& screen) const;

    /// Of the picture that it draws, in pixels.
    Vector2 PixelSize() const;
    Matrix4 View() const;
    Matrix4 Projection() const;
    Matrix4 WorldToClip() const { return Projection() * View(); }
    /// Half the width and height of the view at a depth of 1.
    Vector2 HalfExtent() const;
};

}  // namespace stickworks

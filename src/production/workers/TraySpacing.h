#pragma once

#include <span>

#include "engine/core/Math.h"

namespace stickworks {

class Transform;

/// Humans who stand on the tray step apart from one another and in from its rim, a little each frame, so that none
/// stands in another or on the rim however they were dropped. The more stand there, the closer they may stand.
///
/// Each is given by his transform, a child of the tray's; `reach` is half the tray's room for humans along x and z.
void SpreadOnTray(std::span<Transform* const> standing, const Vector2& reach, float deltaTime);

}  // namespace stickworks

#pragma once

#include "engine/animation/Channel.h"

/// The channels of widgets, for AnimationClip::Drive. The keyed object must carry what is named.
namespace stickworks {

/// Of a CanvasGroup.
Channel GroupAlpha();
/// Of a Widget.
Channel AnchoredPosition();
/// Of a Graphic: an image or a text.
Channel GraphicColor();

}  // namespace stickworks

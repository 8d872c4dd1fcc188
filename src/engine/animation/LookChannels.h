#pragma once

#include "engine/animation/Channel.h"

/// The channels of widgets and renderers, for AnimationClip::Drive. The keyed object must carry what is named.
namespace stickworks {

/// Of a CanvasGroup.
Channel GroupAlpha();
/// Of a Widget.
Channel AnchoredPosition();
/// Of a Graphic: an image or a text.
Channel GraphicColor();
/// In a Renderer's own block of properties.
Channel ShaderProperty(const std::string& name);

}  // namespace stickworks

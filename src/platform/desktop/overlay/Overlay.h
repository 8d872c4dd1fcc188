#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

/// The scene in which the local services show themselves over the game, and the few parts that they are built from.
/// Places are in canvas units from the middle of the parent.
namespace stickworks::Overlay {

inline constexpr Color INK = Rgb(0x2B3557);
inline constexpr Color WHITE = Rgb(0xF7F9FC);
inline constexpr Color STEEL = Rgb(0x8E9BB3);
inline constexpr Color MIST = Rgb(0xE2EBF8);
inline constexpr Color GREEN = Rgb(0x3FD67E);
inline constexpr const char* TEXT_TABLE = "Platform";

/// From back to front.
enum class Depth { Banner, Ad, Consent };

struct Place {
    Vector2 center;
    Vector2 size;
};

/// A screen canvas in front of all of the game's. It stays until it is destroyed.
SceneObject& OpenCanvas(const std::string& name, Depth depth);
/// Covers the whole canvas, and keeps touches from what is behind it.
void AddBackdrop(SceneObject& canvas, const Color& color);
/// A white card that pops up in the middle of the canvas.
SceneObject& AddCard(SceneObject& canvas, const Vector2& size);

SceneObject& AddWidget(SceneObject& parent, const std::string& name, const Place& place);
/// Shows assets/icons/overlay_<icon>.svg.
Image& AddIcon(SceneObject& parent, const std::string& icon, const Place& place, const Color& color = Color(1));
Image& AddRounded(SceneObject& parent, const std::string& name, const Place& place, const Color& color, float radius);
Text& AddText(SceneObject& parent, const std::string& name, const Place& place, float fontSize, const Color& color);
/// A text from the table that follows the language. A white one is outlined.
Text& AddLabel(SceneObject& parent, const std::string& key, const Place& place, float fontSize, const Color& color);
Button& AddButton(SceneObject& parent, const std::string& name, const Place& place, const Color& color);

/// Pauses or resumes every other scene. It takes a frame, in which the touches that are under way are ended, so that
/// the game sees both ends of a touch or neither.
Routine SetGamePaused(bool paused);

}  // namespace stickworks::Overlay

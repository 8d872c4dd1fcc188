#pragma once

#include <string>
#include <variant>

#include "content/art/Palette.h"
#include "content/screens/Layout.h"

// The pieces of the game's look. Each is added to a parent under a name and returned for the caller to place; its
// comment names the attachment that it carries and the children that a view may want.
namespace stickworks::screens {

/// A text of a string table, which follows the language.
struct Phrase {
    std::string key;
    std::string table = "TextData";
};

/// What a label says: a fixed text or a phrase.
using Words = std::variant<std::string, Phrase>;

/// The tint of wells, rows and fields on a window's card.
inline constexpr Color WELL_COLOR = Rgb(0xDDE5F3);
/// The tint of a pill that holds white text over the world, and of one on a coloured button.
inline constexpr Color DARK_GLASS{Vector3(Palette::INK), 0.82f};
inline constexpr Color SHADE{Vector3(Palette::INK), 0.4f};
/// How much of the bottom of a slab or a chunky button is its lip.
inline constexpr float LIP = 14;

/// Canvas: covers the screen.
Node ScreenCanvas(SceneObject& parent, std::string name, int order);
/// Canvas: stands in the world and faces the camera, with 100 units to one of the world's.
Node WorldCanvas(SceneObject& parent, std::string name);

/// Image: a plain rectangle that fills its parent.
Node Sheet(Node parent, std::string name, const Color& color);
/// Image: flat, with round corners.
Node Panel(Node parent, std::string name, const Color& color);
/// Image: flat, with round ends; a disc when it is square.
Node Pill(Node parent, std::string name, const Color& color);
/// Image: raised, with an outline, a darker lip and a soft shadow.
Node Slab(Node parent, std::string name, const Color& color);
/// Image: a sprite of the catalog, or none yet for an empty name.
Node Icon(Node parent, std::string name, const std::string& sprite);

/// Text: in ink, for light grounds. Like every text it shrinks to fit the size that it is given.
Node Label(Node parent, std::string name, const Words& words, float fontSize);
/// Text: white with a thick outline, for any ground.
Node Caption(Node parent, std::string name, const Words& words, float fontSize);
/// A caption with an icon before it, which stay centred together. Children: "text" (Text), "text/icon" (Image).
Node IconCaption(Node parent, std::string name, const std::string& sprite, const Words& words, float fontSize);

/// Button, Image: a slab to press.
Node ChunkyButton(Node parent, std::string name, const Color& color);
/// A chunky button with a caption. Child: "text".
Node TextButton(Node parent, std::string name, const Color& color, const Words& words, float fontSize = 56);
/// A chunky button with an icon. Child: "icon".
Node IconButton(Node parent, std::string name, const Color& color, const std::string& sprite);
/// A red "!" that throbs, already placed on its parent's top right corner.
Node Badge(Node parent, std::string name);

/// Slider. Child: "track/fill" (Image).
Node ProgressBar(Node parent, std::string name, const Color& color);
/// Button: a switch, 170 x 90. It looks on while its child "on" is shown.
Node Toggle(Node parent, std::string name);
/// ScrollView. Child: "content", which hangs from its top; fill that, then give it a height.
Node ScrollList(Node parent, std::string name);
/// Dropdown.
Node DropdownBox(Node parent, std::string name);
/// TextInput.
Node TextField(Node parent, std::string name, const Words& placeholder);
/// Image: covers its parent but for a round hole, whose size is the property "_CutOff". It starts wide open, at 1.
Node IrisWipe(Node parent, std::string name);

/// The nodes of a modal window.
struct Window {
    /// Hidden at first. When it is shown, it dims and blocks the screen and the card pops in.
    Node root;
    Node card;
    /// The room on the card, below the title.
    Node body;

    /// Button: adds a red cross to the card's corner. What a click does is up to the caller.
    Node CloseButton(std::string name = "closeButton") const;
};

/// How a window's card meets a screen taller than the canvas's design.
enum class CardHeight {
    /// Its own, for a card whose content has that height.
    Fixed,
    /// It keeps its margins above and below, for a card that shows a list, which then shows more of it.
    Grows,
};

/// A card of up to 960 x 1560 under a title ribbon. The body is 96 narrower and 160 lower than the card.
Window ModalWindow(Node parent, std::string name, const Words& title, const Color& ribbonColor, const Vector2& size,
                   CardHeight height = CardHeight::Fixed);

}  // namespace stickworks::screens

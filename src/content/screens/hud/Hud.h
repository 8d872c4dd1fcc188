#pragma once

#include <string>

#include "content/screens/Theme.h"
#include "engine/widgets/TextSizeGroup.h"
#include "ui/AllCanvases.h"
#include "ui/ButtonEventListener.h"
#include "ui/MainGameCanvasItems.h"

namespace stickworks::screens {

/// The main canvas while it is being laid out: what each feature is handed to add its button and its window.
struct Hud {
    AllCanvases& canvases;
    MainGameCanvasItems& items;
    ButtonEventListener& buttonEventListener;
    /// The parent of the main canvas, for a screen that stays when that is hidden.
    SceneObject& screens;
    /// The top row and the two columns, which fade while a human is carried.
    Node upper;
    /// The arrows and the buttons around the tray.
    Node lower;
    /// The parent of the modal windows. A later one covers an earlier one.
    Node windows;
    /// The captions of the two columns, which are read as one row and so stand at one size.
    TextSizeGroup& sideCaptions;

    /// The place that is kept for one of the controllable buttons. Throws FatalError for any other name.
    Node Slot(const std::string& buttonName) const;
    /// Button, Image: a chunky button that fills the slot of its name.
    Node SlotButton(const std::string& name, const Color& color) const;

    /// Gives a node its view, points the holder's field at that, and lets the game force it with all the others.
    template <class View>
    View& Control(Node node, View*& field) const {
        field = &node.Add<View>();
        items.controllableButtons.push_back(field);
        return *field;
    }
};

/// Dresses a button of the two columns. Children: "icon" (Image), "text" (Text).
Node SideButtonFace(const Hud& hud, Node button, const std::string& sprite, const Words& words);
/// The mark on a button's corner that says that it costs an advertisement. Image.
Node AdMark(Node button);

/// Builds every screen of the main scene. The object also carries the ButtonEventListener.
AllCanvases& BuildCanvases(SceneObject& root);

}  // namespace stickworks::screens

#pragma once

#include <vector>

#include "content/screens/hud/Hud.h"
#include "ui/shop/ShopViews.h"

// What the shop window, its offers and the success window have in common.
namespace stickworks::screens {

/// The step between two content views.
inline constexpr float CONTENT_STEP = 100;
inline constexpr float CONTENT_HEIGHT = 104;
/// As many as the largest bundle holds.
inline constexpr int CONTENT_VIEWS = 4;

/// Views for the items of a bundle, in a row whose middle is so far from the parent's middle, drawn at a scale. Each
/// view is an icon with its amount under it, as wide as the step, so that an amount written in full has the room.
/// The row is CONTENT_HEIGHT high.
std::vector<ProductContentView> ContentRow(Node parent, const Vector2& middle, float scale = 1);

/// Fills in a purchase button on a node that has a Button: its product image, where it is given, and the price-off tag
/// with its rate and clock on the node's top left corner.
PurchaseButton& DressPurchaseButton(Node button, Node productImage);

/// The pill at the foot of a purchase button that says that a press buys the bundle. What it costs, at full price or
/// less, is for the store that sells it to show, so the game writes no price of its own.
Node BuyPill(Node button, const Vector2& size);

/// A pill, for the caller to place, with a time that ticks down. Child: the text (Text) under the name that is given.
Node Clock(Node parent, const std::string& name, float fontSize);

}  // namespace stickworks::screens

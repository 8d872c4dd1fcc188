#pragma once

#include <string>
#include <type_traits>

#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

/// The words in which screens are written. Lengths are canvas units: the screen is at least 1080 x 1920, y is up.
namespace stickworks::screens {

/// Distances inward from the sides of a rectangle.
struct Margins {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// A handle on a widget that is being built. The calls that shape it return it, so that one statement describes one
/// thing:
///
///     Caption(pill, "coinText", "$ 0", 72).Fill({.left = 110}).Bind(view.coinText);
///
/// A node is placed by its edges, but its pivot stays in its middle, about which it scales and turns.
class Node {
public:
    /// Gives the object a widget if it has none.
    Node(SceneObject& object) : widget(&object.GetOrAdd<Widget>()) {}

    SceneObject& Object() const { return widget->Object(); }
    /// A new empty node, with no size, in the middle of this one.
    Node Child(std::string name) const { return Object().AddChild(std::move(name)); }
    /// The descendant at a path. Throws FatalError when there is none.
    Node operator[](std::string_view path) const;

    /// Lays a point of the node, such as Align::TOP_LEFT, on the same point of its parent, then moves it by the offset.
    Node At(const Vector2& point, const Vector2& offset, const Vector2& size) const;
    /// In the middle of its parent, or where a row, column or grid will put it.
    Node Sized(const Vector2& size) const { return At(Align::CENTER, {}, size); }
    /// Stretches with its parent.
    Node Fill(const Margins& margins) const;
    Node Fill(float margin = 0) const { return Fill({margin, margin, margin, margin}); }
    /// A strip that stretches from side to side, at Align::TOP, CENTER or BOTTOM moved by the offset.
    Node Across(const Vector2& point, float offset, float height, float sideMargin = 0) const;
    /// A strip that stretches from top to bottom, at Align::LEFT, CENTER or RIGHT moved by the offset.
    Node Down(const Vector2& point, float offset, float width, float endMargin = 0) const;

    /// These place the children that the node has by now, at their own sizes, as a block laid on a point of it.
    Node Row(float gap, const Vector2& point = Align::CENTER) const;
    Node Column(float gap, const Vector2& point = Align::TOP) const;
    Node Grid(int columns, const Vector2& gap, const Vector2& point = Align::TOP) const;
    /// Sets its height to reach from its top to a margin below its lowest child: for the content of a scroll list.
    Node FitHeight(float margin = 0) const;

    Node Turned(float degrees) const;
    Node Hidden() const;
    /// Of its image or text.
    Node Tinted(const Color& color) const;
    /// Its image or text keeps touches from what lies behind.
    Node Blocking() const;
    /// Of its text.
    Node Aligned(const Vector2& point) const;
    Node Wrapped() const;

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    /// Its object, its transform or one of its attachments. Throws FatalError when it has no such attachment.
    template <class T>
    T& Get() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return Object();
        } else if constexpr (std::is_same_v<T, Transform>) {
            return Object().transform;
        } else {
            T* found = Object().Get<T>();
            if (!found) ThrowLacking(typeid(T).name());
            return *found;
        }
    }

    /// Points a view's field at whichever of those the field is for.
    template <class T>
    Node Bind(T*& field) const {
        field = &Get<T>();
        return *this;
    }

private:
    Node Anchored(const Rect& anchors, const Vector2& position, const Vector2& size) const;
    std::vector<Node> Children() const;
    [[noreturn]] void ThrowLacking(std::string_view what) const;

    Widget* widget;
};

}  // namespace stickworks::screens

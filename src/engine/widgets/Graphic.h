#pragma once

#include "engine/widgets/Widget.h"

namespace stickworks {

/// Something that is drawn in the rectangle of its object's widget, which it adds if there is none. Parents are drawn
/// before children, and earlier children before later ones.
class Graphic : public Attachment {
public:
    Color color{1};
    /// A touch on it belongs to the interface and reaches nothing behind it, however transparent it is.
    bool takesTouches = false;

    Widget& GetWidget() const { return *widget; }

protected:
    void OnAttach() override { widget = &Object().GetOrAdd<Widget>(); }

private:
    Widget* widget = nullptr;
};

}  // namespace stickworks

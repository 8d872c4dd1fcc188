#pragma once

#include "engine/scene/Script.h"
#include "engine/widgets/Text.h"

namespace stickworks {

/// Keeps its object, a child of a text, at the text's left end however long that is: the coin before a price.
class LeadingIcon : public Script {
public:
    /// The distance is from the text to the object's pivot.
    LeadingIcon(const Text& text, float distance) : text(text), distance(distance) {}

protected:
    void OnEnable() override;
    void OnFrame(float /*deltaTime*/) override { Follow(); }

private:
    void Follow();

    const Text& text;
    float distance;
};

}  // namespace stickworks

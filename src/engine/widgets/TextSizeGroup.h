#pragma once

#include <string>
#include <vector>

#include "engine/scene/Script.h"
#include "engine/widgets/Text.h"

namespace stickworks {

/// Texts that are read together, as the captions of a row of buttons, and so are set at one size: the largest at which
/// every one of them fits its box, and no larger than any was given. It follows their words and boxes as the language
/// or the screen changes. The texts must outlive it; the canvas that holds both owns them.
class TextSizeGroup : public Script {
public:
    void Add(Text& text);
    /// The size that the texts share, as of the last frame.
    float SharedSize() const { return shared; }

protected:
    void OnEnable() override;
    void OnFrame(float /*deltaTime*/) override { Renew(); }

private:
    struct Member {
        Text* text;
        float givenSize;
        /// The size at which it fits by itself, for the words and the box that it had when that was worked out.
        float fits = 0;
        std::string words;
        Rect box;
        bool known = false;
    };

    void Renew();

    std::vector<Member> members;
    float shared = 0;
};

}  // namespace stickworks

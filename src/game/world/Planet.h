#pragma once

#include "engine/scene/SceneObject.h"

namespace stickworks {

class Button;
class Canvas;
class Image;
class Text;
struct GameEvent;
struct GameStat;

/// One reward button of a planet.
struct CheckButtonSet {
    Button* button = nullptr;
    /// The tick that says that it has been taken.
    SceneObject* checkObject = nullptr;
    Image* icon = nullptr;
    Text* text = nullptr;
};

/// One planet of the map: one loop, with the rewards for having reached it.
class Planet : public Attachment {
public:
    SceneObject* lockObject = nullptr;
    /// The way from the planet before, once it has been flown and until then.
    SceneObject* activeLineObject = nullptr;
    SceneObject* nonActiveLineObject = nullptr;
    Canvas* mainCanvas = nullptr;
    Text* mapNumberText = nullptr;
    /// The diamonds, and the second reward that some planets have.
    CheckButtonSet diamondSet;
    CheckButtonSet skinSet;

    /// Shows it as the save has it. Its buttons raise onClickRewardButton and onClickRewardSkinButton.
    void OnInit(const GameStat& gameStat, GameEvent& gameEvent, int planetIndex);

    /// Tick a reward off.
    void OnDisableRewardButton();
    void OnDisableRewardSkinButton();
};

}  // namespace stickworks

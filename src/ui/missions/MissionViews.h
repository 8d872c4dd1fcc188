#pragma once

#include <vector>

#include "engine/scene/Attachment.h"
#include "game/data/DailyData.h"
#include "ui/frame/AButton.h"

namespace stickworks {

class Animator;
class Image;
class Slider;
class Text;
class Widget;

/// One row of the missions window. The scene has a row for every type that a day can hold, and the window shows those
/// of the day. Its animators have the states "Idle" and "Activate".
class MissionContent : public Attachment {
public:
    /// Set when the row is given its mission.
    const DailyMissionData* currentMissionData = nullptr;
    bool isClear = false;
    bool isActive = false;
    DailyMissionType dailyMissionType = DailyMissionType::GetHuman;
    Text* missionText = nullptr;
    Image* missionIcon = nullptr;
    Text* rewardText = nullptr;
    Text* progressText = nullptr;
    Slider* progressGauge = nullptr;
    Button* getButton = nullptr;
    Image* rewardIcon = nullptr;
    /// Lies over a row whose reward has been taken.
    SceneObject* coverObject = nullptr;
    Animator* buttonAnimator = nullptr;
    /// Raised by a click on the get button. The manager of a run listens for as long as it lasts.
    Event<MissionContent&> onClickGetButton;

    /// Binds the get button to the row. The binding ends with the next Init or with the row.
    void Init();
    void OnClickGetButton();

private:
    Connection getButtonClick;
};

/// The daily missions window.
struct MissionUI : Attachment {
    Button* closeButton = nullptr;
    /// One for each mission type, in the order of the scene.
    std::vector<MissionContent*> missionContents;
    /// Where the flying diamonds of the window hang, and where they land.
    Transform* effectRootTransform = nullptr;
    Transform* diamondIconTransform = nullptr;
    Text* diamondAmountText = nullptr;
    Animator* loopDiamondUIAnimator = nullptr;
    /// The reward for finishing all of the day's missions.
    Slider* progressGauge = nullptr;
    Button* getButton = nullptr;
    Image* rewardIcon = nullptr;
    Text* progressText = nullptr;
    Animator* getButtonAnimator = nullptr;
    /// Holds the rows; those that are shown are stacked from its top, this far apart.
    Widget* rowParent = nullptr;
    float rowSpacing = 0;

    /// Stacks the rows that are shown, in the order of the scene.
    void ArrangeRows() const;
};

/// The HUD button that opens the missions window.
class MissionButton : public AButton {
public:
    /// Says that a reward is waiting.
    SceneObject* exclamationIconParent = nullptr;
    Text* text = nullptr;

protected:
    void SetOtherGraphic(bool isActive) override;
};

}  // namespace stickworks

#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Attachment.h"
#include "game/data/DailyData.h"

namespace stickworks {

class Button;
class Image;
class Text;
struct GameEvent;

/// The icon and amount of one reward of a day.
struct DailyRewardContentObject {
    Image* rewardIcon = nullptr;
    Text* amountText = nullptr;

    void Show(const DailyRewardData& data) const;
};

/// The view of one day of the log-in streak. A claim is raised on the bus of the run that set the view up, through a
/// binding that the run keeps and drops.
class IDailyRewardContent : public Attachment {
public:
    /// From 1.
    int day = 0;
    Text* dayText = nullptr;
    Button* getButton = nullptr;
    /// Shown once the day has been claimed.
    SceneObject* nonActiveObject = nullptr;
    /// Shown while the streak has not reached the day.
    SceneObject* activeObject = nullptr;

    /// Shows the day's rewards. Answers the binding of the claim button, empty for a day with nothing to claim.
    [[nodiscard]] virtual Connection OnInit(const DailyRewardDataObject& dailyRewardDataObject,
                                            GameEvent& gameEvent) = 0;
    virtual void OnSetGraphic(bool isGetReward, bool elapsedDay);

protected:
    virtual void ShowCheckMarks(bool isGetReward) = 0;
};

/// A day with one reward.
class NormalDailyRewardContent : public IDailyRewardContent {
public:
    DailyRewardContentObject dailyRewardContentObject;
    SceneObject* checkMarkObject = nullptr;

    Connection OnInit(const DailyRewardDataObject& dailyRewardDataObject, GameEvent& gameEvent) override;

protected:
    void ShowCheckMarks(bool isGetReward) override;
};

/// The last day, which gives all of the large rewards.
class LargeDailyRewardContent : public IDailyRewardContent {
public:
    std::vector<DailyRewardContentObject> dailyRewardContentObjects;
    std::vector<SceneObject*> checkMarkObjects;

    Connection OnInit(const DailyRewardDataObject& dailyRewardDataObject, GameEvent& gameEvent) override;

protected:
    void ShowCheckMarks(bool isGetReward) override;
};

/// The shop's page of the log-in rewards.
struct DailyRewardUI : Attachment {
    /// One for each day, in order.
    std::vector<IDailyRewardContent*> dailyRewardContents;
};

}  // namespace stickworks

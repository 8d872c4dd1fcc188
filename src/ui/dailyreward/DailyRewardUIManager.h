#pragma once

#include "ui/frame/AUISystemSubManager.h"
#include "ui/frame/ISubManagerUseButton.h"

namespace stickworks {

class IDailyRewardContent;
struct DailyRewardData;
struct DailyRewardUI;

/// Runs the log-in tab of the shop: a view for each day of the streak, a claim on each day that the streak has reached
/// and that has not been claimed, and the payment of what the day gives. The save manager moves the streak on.
class DailyRewardUIManager : public AUISystemSubManager, public ISubManagerUseButton {
public:
    void SetupEvent() override;
    void OtherSetup() override;

    void SetupButtonListeners() override;
    SceneObject* GetButtonObject(const std::string& /*buttonName*/) const override { return nullptr; }
    const std::vector<Button*>& GetUsedAllButtons() const override { return claimButtons; }

private:
    DailyRewardUI& View() const;

    void SetupDailyRewardUI();
    void OnClickNormalDailyReward(IDailyRewardContent& content, const DailyRewardData& data);
    void OnClickLargeDailyReward(IDailyRewardContent& content, const std::vector<DailyRewardData>& datas);
    /// Marks the day as taken, at most once.
    bool TakeDay(IDailyRewardContent& content);
    void GetDailyReward(IDailyRewardContent& content, const DailyRewardData& data);

    std::vector<Button*> claimButtons;
    /// The day views' claims, on this run's bus.
    std::vector<Connection> claims;
};

}  // namespace stickworks

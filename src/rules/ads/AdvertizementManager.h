#pragma once

#include <functional>

#include "game/state/Enumerations.h"
#include "game/state/SharedRecords.h"
#include "game/systems/AGameSystemAndManagers.h"

namespace stickworks {

/// The one place where the game asks for an advertisement. It serves the requests for rewarded ones, announces, shows
/// and pays the ad breaks, takes the banner away from a player who has bought that, and offers the earnings of the time
/// away. The wrapper outlives it, so it takes back its callbacks when its run ends.
class AdvertizementManager : public ASystemSubManager,
                             public IUpdateSystemSubManager,
                             public IGameSystem_SetupAfterLoadSave {
public:
    /// The seconds for which an ad break is announced.
    static constexpr float AD_BREAK_WARNING = 2;
    /// What an advertisement multiplies the offline earnings by.
    static constexpr int COLLECT_MULTIPLIER = 3;

    ~AdvertizementManager() override;

    void SetupEvent() override;
    void OtherSetup() override;
    void SetupAfterLoadSaveData() override;
    void OnUpdate(float deltaTime) override;

private:
    void OnPlayRewardAd(const std::function<void()>& action, RewardAdsType type);

    void CheckPlayerbleInterstitial(float deltaTime);
    void StartCountdown();
    void EndCountdown();
    void OnInterstitialResult(bool shown);
    void PayAdBreak();
    int AdBreakMoney() const;
    void SetInstetialJustBefore();
    void SetInstActivate(bool isActive);

    void CheckIsActiveOfflineEarningUI(float deltaTime);
    void GetOfflineEarning(OfflineEarningInfo::RewardType type);
    void PayMoney(int amount);

    /// Seconds since the last advertisement of either kind, and between two interstitials.
    float instTimeCount = 0;
    float instPeriod = 0;
    float loadTimeCount = 0;
    float offlineStartTimeCount = 0;
    float offlineEarningLoadTimeCount = 0;
    Connection bannerLoaded;
};

}  // namespace stickworks

/*
 * Turns vibration requests from the bus into pulses of the device. A counter that grows each frame
 * and restarts at every accepted request keeps them apart.
 */
#include "game/systems/HapticsSystem.h"

#include "game/save/SaveData.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "platform/Platform.h"

namespace stickworks {

void HapticsSystem::SetupEvents() {
    gameEvent->onVribrate.Add(this, &HapticsSystem::Vibrate);
}

void HapticsSystem::OnUpdate(float deltaTime) {
    // Counts up to the cool period and then rests. With vibration switched off it stands still,
    // and as it starts at 0, requests in the first moments are dropped too.
    if (gameStat->settingInfo->isActiveVibration && coolTimeCount < gameStat->hapticsCoolPeriod) {
        coolTimeCount += deltaTime;
    }
}

void HapticsSystem::Vibrate(HapticsType type) {
    if (coolTimeCount < gameStat->hapticsCoolPeriod || !gameStat->settingInfo->isActiveVibration) return;
    coolTimeCount = 0;

    // These two versions of the phone's system get no vibration, and later ones get pulses twice as long.
    const int apiLevel = Platform::Current().Device().ApiLevel();
    if (apiLevel == 26 || apiLevel == 27) return;
    // From level 28 on a Light pulse lasts 40 ms instead of 20. Tiny stays at 1 ms.
    const std::int64_t stretch = apiLevel < 28 ? 1 : 2;

    IVibrator& vibrator = Platform::Current().Vibrator();
    switch (type) {
        case HapticsType::Tiny: vibrator.Vibrate(1); break;
        case HapticsType::Light: vibrator.Vibrate(20 * stretch); break;
        case HapticsType::Medium: vibrator.Vibrate(30 * stretch); break;
        case HapticsType::Success:
            // Alternates waits and pulses: no wait, a pulse, a 50 ms pause, a second pulse. The -1
            // means no repeat.
            vibrator.Vibrate(std::array<std::int64_t, 4>{0, 30 * stretch, 50, 30 * stretch}, -1);
            break;
    }
}

}  // namespace stickworks

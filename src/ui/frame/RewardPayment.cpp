/*
 * Turns one daily reward into calls on the event bus, and writes to the HUD itself for screws
 * alone.
 */
#include "ui/frame/RewardPayment.h"

#include "engine/widgets/Text.h"
#include "framework/util/Lists.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/ShortAmount.h"
#include "game/state/Singleton.h"
#include "ui/MainGameCanvasItems.h"

namespace stickworks {

void PayDailyReward(RewardType type, int getNumbers, int humanLevel, GameEvent& gameEvent, const GameStat& gameStat,
                    MainGameCanvasItems& hud) {
    switch (type) {
        case RewardType::Human: {
            const auto& levels = Resources().stickManMergeAbleTypes;
            // Levels count from 1 and are clamped to the list: level 0 takes the first entry, one
            // past the end the last.
            const Template* human = levels[std::clamp(humanLevel - 1, 0, CountOf(levels) - 1)]->template_;
            for (int count = 0; count < getNumbers; ++count) {
                gameEvent.onSpawnHuman(human, HumanSpawn::INITIAL, HumanSpawn::FALLS);
                gameEvent.onAddHuman();
            }
            break;
        }
        case RewardType::Screw:
            // Written before the event, while currentScrew is still the old total; once the gain
            // is credited, this sum would count it twice.
            hud.screwText->SetText(ShortAmount(SaturatingAdd(gameStat.currentScrew, getNumbers)));
            gameEvent.onGetScrew(getNumbers);
            break;
        case RewardType::LoopDiamond: gameEvent.onGetLoopDiamond(getNumbers, /*playCallBack=*/false); break;
        case RewardType::Money: gameEvent.onGetMoney(getNumbers, {}); break;
    }
}

}  // namespace stickworks

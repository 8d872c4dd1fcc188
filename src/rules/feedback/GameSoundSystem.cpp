/*
 * Each button press asks for one click sound, and the audio setting is read at that moment, so a
 * change of it counts from the next press.
 */
#include "rules/feedback/GameSoundSystem.h"

#include "engine/audio/AudioSource.h"
#include "game/state/GameEvent.h"
#include "game/state/GameStat.h"
#include "game/state/Singleton.h"

namespace stickworks {

void GameSoundSystem::SetupEvents() {
    gameEvent->onUIButtonPushed.Add(this, &GameSoundSystem::PlayButtonClickSound);
}

void GameSoundSystem::PlayButtonClickSound() {
    if (gameStat->settingInfo->isActiveAudio)
        audioSource.PlayOneShot(Resources().systemResources_GameSound.buttonClickSound);
}

}  // namespace stickworks

/*
 * Play adds a voice on the caller's thread, and Mix, called by SDL on its audio thread, adds up
 * the next samples of all voices. Both use `voices`, so Play changes it only under the device's
 * lock.
 */
#include "platform/desktop/Speaker.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace stickworks {

Speaker::Speaker() {
    const SDL_AudioCallback fill = [](void* speaker, Uint8* bytes, int length) {
        static_cast<Speaker*>(speaker)->Mix({reinterpret_cast<float*>(bytes), length / sizeof(float)});
    };
    const SDL_AudioSpec wanted{.freq = Sound::SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = 1024,
                               .callback = fill,
                               .userdata = this};
    // No changes to the format are allowed, so SDL converts where the hardware differs and Mix can
    // count on mono floats.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!device) Log::Info("[Speaker] There is no audio device, so the game is silent: {}", SDL_GetError());
    // SDL opens a device paused, so without this nothing would be heard.
    SetPaused(false);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Play(SoundRef sound) {
    if (!device) return;
    SDL_LockAudioDevice(device);
    // Finished voices stay in the list, adding nothing, until the next Play removes them here.
    std::erase_if(voices, [](const Voice& voice) { return voice.played == voice.sound->samples.size(); });
    voices.push_back({std::move(sound)});
    SDL_UnlockAudioDevice(device);
}

void Speaker::SetPaused(bool paused) const {
    SDL_PauseAudioDevice(device, paused);
}

void Speaker::Mix(std::span<float> output) {
    for (float& mixed : output) {
        float sum = 0;
        for (auto& [sound, played] : voices) {
            if (played < sound->samples.size()) sum += sound->samples[played++];
        }
        // Loud sounds together can pass the range: 0.7 and 0.6 give 1.3, which becomes 1.
        mixed = std::clamp(sum, -1.f, 1.f);
    }
}

}  // namespace stickworks

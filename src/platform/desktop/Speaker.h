#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Sound.h"

namespace stickworks {

/// Mixes sounds into the system's audio device. Where there is none it says so once and stays silent.
class Speaker final : public IAudioOutput {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void Play(SoundRef sound) override;
    void SetPaused(bool paused) const;

private:
    struct Voice {
        SoundRef sound;
        std::size_t played = 0;
    };

    /// Runs on SDL's audio thread, which holds the device's lock meanwhile.
    void Mix(std::span<float> output);

    std::vector<Voice> voices;
    std::uint32_t device = 0;
};

}  // namespace stickworks

#include "content/art/Sounds.h"

#include "engine/audio/Sound.h"
#include "engine/core/Math.h"

namespace stickworks {
namespace {

// A soft pop, like a toy's button: a tone that slides up as it dies away, with a brief overtone for the snap.
SoundRef Click() {
    constexpr float LENGTH = 0.08f;
    constexpr float ATTACK = 0.002f;
    constexpr float VOLUME = 0.4f;

    auto sound = std::make_shared<Sound>();
    float phase = 0;
    for (int i = 0; i < LENGTH * Sound::SAMPLE_RATE; ++i) {
        const float time = static_cast<float>(i) / Sound::SAMPLE_RATE;
        const float left = 1 - time / LENGTH;
        phase += 2 * PI * Lerp(980.f, 520.f, left * left) / Sound::SAMPLE_RATE;
        const float snap = 0.35f * std::sin(3 * phase) * std::exp(-time * 300);
        sound->samples.push_back(VOLUME * Clamp01(time / ATTACK) * left * left * left * (std::sin(phase) + snap));
    }
    return sound;
}

}  // namespace

void DefineSounds(Catalog& catalog) {
    catalog.Define<Sound>("click", Click);
}

}  // namespace stickworks

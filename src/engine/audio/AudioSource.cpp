/*
 * Hands sounds to the engine's output; without one, or while not live, the request is dropped, not
 * queued.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"

namespace stickworks {

void AudioSource::PlayOneShot(SoundRef sound) const {
    IAudioOutput* output = Engine::Current().audio;
    if (output && IsLive()) output->Play(std::move(sound));
}

}  // namespace stickworks

#pragma once

#include <memory>
#include <vector>

namespace stickworks {

/// A short sound as one channel of samples from -1 to 1.
struct Sound {
    static constexpr int SAMPLE_RATE = 48000;

    std::vector<float> samples;
};

using SoundRef = std::shared_ptr<const Sound>;

/// Where sounds are heard.
class IAudioOutput {
public:
    /// Starts the sound over whatever is playing.
    virtual void Play(SoundRef sound) = 0;

protected:
    ~IAudioOutput() = default;
};

}  // namespace stickworks

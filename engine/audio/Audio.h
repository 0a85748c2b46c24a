// The game's way to its sound device: the backend's device once the app has set it, a silent
// one until then, and the master volume, which carries over when the device changes.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    // Not owned; the owner sets null again before the device goes away.
    static void SetDevice(AudioDevice* device);
    static AudioDevice& device();
    static float masterVolume();
    static void masterVolume(float volume);
};

}  // namespace engine

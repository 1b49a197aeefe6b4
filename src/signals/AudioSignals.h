#pragma once

#include "engine/base/Namespaces.h"

// Signals about the audio volumes.

namespace Tavro {

struct BackgroundAudioVolumeDidChangeSignal {
    float Volume = 0;
};

struct SettingsMusicVolumeDidChangeSignal {
    float Volume = 0;
};

struct SettingsSFXVolumeDidChangeSignal {
    float Volume = 0;
};

} // namespace Tavro

#pragma once

#include "engine/scene/Component.h"
#include "signals/AudioSignals.h"
#include "signals/ISignalListener.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Tavro {

class GameOptions;

/// Plays one of its songs on the engine's audio source of its object.
class BackgroundAudio final : public Component, public ISignalListener<BackgroundAudioVolumeDidChangeSignal> {
public:
    static void Describe(TypeBuilder<BackgroundAudio>& type);

    /// The last second of a fade is made in one step.
    void FadeVolumeOverTime(float newVolume, float fadeTime);
    void OnSignalFired(const BackgroundAudioVolumeDidChangeSignal& signal) override;

private:
    void OnAwake() override;
    void OnStart() override;

    Routine Fade(float target, float fadeTime);

    float m_maxVolume = 1;
    float m_initialDelay = 3; ///< The fade time, in seconds.
    Ref<AudioSource> m_audioSource;
    std::vector<Ref<AudioClip>> m_songs;
    Ref<GameOptions> m_gameOptions;
};

} // namespace Tavro

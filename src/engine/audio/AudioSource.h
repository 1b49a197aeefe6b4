#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A sound, of which the engine knows only the length.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    float length = 0; ///< In seconds.
};

/// Keeps the time of a clip, whatever the time scale. It makes no sound.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// From the start. With no clip, or while disabled, nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

    Ref<AudioClip> clip;
    float volume = 1;
    bool loops = false;
    bool playsOnEnable = true;

private:
    void OnEnable() override { m_isNewlyEnabled = true; }
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    float m_time = 0;
    bool m_isPlaying = false;
    bool m_isNewlyEnabled = false;
};

} // namespace Engine

#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a clip of an authored length, on unscaled time. Showing its pictures is up to the host.
class VideoPlayer final : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    /// Raised each time the clip has played to its end.
    Event<VideoPlayer&> LoopPointReached;

    const std::string& Clip() const { return m_clip; }
    void SetClip(std::string clip, float lengthSeconds);
    float Length() const { return m_lengthSeconds; }
    float Position() const { return m_position; }

    /// Takes a frame. Play prepares by itself if need be.
    void Prepare() { m_isWanted = true; }
    bool IsPrepared() const { return m_isPrepared; }

    void Play();
    void Pause() { m_isPlaying = false; }
    /// Rewinds, and gives up what was prepared.
    void Stop();
    bool IsPlaying() const { return m_isPlaying && m_isPrepared; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    std::string m_clip;
    float m_lengthSeconds = 0;
    bool m_isLooping = false;
    bool m_playOnAwake = false;

    float m_position = 0;
    bool m_isWanted = false;
    bool m_isPrepared = false;
    bool m_isPlaying = false;
};

} // namespace Engine

#pragma once

#include "core/api/audio/IAudioMiddleware.h"
#include "engine/routine/Task.h"

namespace Tavro {

/// One instance of a sound event, which it releases when it goes. Hold it by shared_ptr.
class SonvelAudioClip final : public std::enable_shared_from_this<SonvelAudioClip> {
public:
    explicit SonvelAudioClip(std::string eventPath);
    SonvelAudioClip(const SonvelAudioClip&) = delete;
    ~SonvelAudioClip();

    bool IsPlaying() const;
    void Play();
    /// Plays for that long, then stops and releases the instance. The clip keeps itself alive meanwhile.
    Task<> PlayAudioEvent(float durationSeconds, bool allowFadeout);
    void Stop(bool allowFadeout);

    void SetParameterValue(std::string_view name, float value);
    float GetParameterValue(std::string_view name) const;
    void Set3DAttributes(Vector3 position);
    /// With a body, the sound goes on following it.
    void Set3DAttributes(const Ref<Transform>& transform, const Ref<Body>& body);

private:
    bool IsValid() const;
    void Release();
    void CheckSonvelResult(AudioResult result, std::string_view parameterName = {}) const;

    std::string m_eventPath;
    AudioInstance m_instance;
};

} // namespace Tavro

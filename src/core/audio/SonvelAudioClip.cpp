/*
 * Wraps one middleware instance from its creation in the constructor to its release. Calls that
 * read or set parameters check first that the instance is still valid, and their errors are logged
 * without stopping the caller. PlayAudioEvent runs the whole course of start, wait, stop and
 * release, after which the clip holds an empty handle and cannot get a new instance.
 */
#include "core/audio/SonvelAudioClip.h"

#include "engine/base/Log.h"
#include "engine/ports/Ports.h"
#include "engine/scene/Transform.h"

namespace Tavro {

// The instance is created from the member, since the argument has been moved from by then. This
// relies on m_eventPath being declared before m_instance.
SonvelAudioClip::SonvelAudioClip(std::string eventPath)
    : m_eventPath(std::move(eventPath))
    , m_instance(AudioMiddleware().CreateInstance(m_eventPath))
{
}

SonvelAudioClip::~SonvelAudioClip()
{
    Release();
}

bool SonvelAudioClip::IsValid() const
{
    // A clip may outlast the run, and with it the port.
    const IAudioMiddleware* middleware = Ports::Find<IAudioMiddleware>();
    return middleware && middleware->IsValid(m_instance);
}

void SonvelAudioClip::Release()
{
    if (IsValid())
        AudioMiddleware().Release(m_instance);
    // PlayAudioEvent releases before the destructor does, so the old handle must not stay behind
    // for a second release.
    m_instance = {};
}

bool SonvelAudioClip::IsPlaying() const
{
    if (!IsValid())
        return false;
    auto state = AudioPlaybackState::Stopped;
    CheckSonvelResult(AudioMiddleware().GetPlaybackState(m_instance, state));
    // A sound that is still starting counts as playing, so a caller asking right after Play is not
    // told that it has ended.
    return state == AudioPlaybackState::Playing || state == AudioPlaybackState::Starting;
}

void SonvelAudioClip::Play()
{
    AudioMiddleware().Start(m_instance);
}

Task<> SonvelAudioClip::PlayAudioEvent(float durationSeconds, bool allowFadeout)
{
    if (!IsValid())
        co_return;
    // The coroutine uses members after its wait, when the last outside owner may have let go. If
    // no shared_ptr owns the clip, shared_from_this throws.
    const auto keepAlive = shared_from_this();
    Play();
    // The wait is cut to whole milliseconds: 1.5 s gives 1500. A duration of 0 or less skips the
    // wait, so the sound is stopped right after its start.
    if (const int milliseconds = Math::ToInt(durationSeconds * 1000); milliseconds > 0)
        co_await WaitRealSeconds(static_cast<float>(milliseconds) / 1000);
    Stop(allowFadeout);
    Release();
}

void SonvelAudioClip::Stop(bool allowFadeout)
{
    AudioMiddleware().Stop(m_instance, allowFadeout);
}

void SonvelAudioClip::SetParameterValue(std::string_view name, float value)
{
    if (IsValid())
        CheckSonvelResult(AudioMiddleware().SetParameter(m_instance, name, value), name);
}

float SonvelAudioClip::GetParameterValue(std::string_view name) const
{
    // This is also the answer for an invalid instance, so a caller cannot tell that case from a
    // parameter whose value is 0.
    float value = 0;
    if (IsValid())
        CheckSonvelResult(AudioMiddleware().GetParameter(m_instance, name, value), name);
    return value;
}

void SonvelAudioClip::Set3DAttributes(Vector3 position)
{
    AudioMiddleware().SetPose(m_instance, position, Quaternion::Identity());
}

void SonvelAudioClip::Set3DAttributes(const Ref<Transform>& transform, const Ref<Body>& body)
{
    if (!transform)
        return;
    AudioMiddleware().SetPose(m_instance, transform->Position(), transform->Rotation());
    // Without a body the pose above is set just once, and the sound stays there until the next
    // call.
    if (body)
        AudioMiddleware().Attach(m_instance, transform, body);
}

void SonvelAudioClip::CheckSonvelResult(AudioResult result, std::string_view parameterName) const
{
    if (result != AudioResult::Ok) {
        LogWarning("AudioClip.CheckSonvelResult: Sonvel error '{}'-- {} : {}", AudioMiddleware().ResultText(result),
                   m_eventPath, parameterName);
    }
}

} // namespace Tavro

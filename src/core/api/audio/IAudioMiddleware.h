#pragma once

#include "engine/base/Error.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Body;
class SceneObject;
class Transform;
} // namespace Engine

namespace Tavro {

// Handles; the zero of each stands for none.
enum class AudioInstance : uint32_t {};
enum class AudioBus : uint32_t {};

enum class AudioResult { Ok, InvalidHandle, ParameterNotFound };
enum class AudioPlaybackState { Playing, Sustaining, Stopped, Starting, Stopping };

/// What was given as a bank is none.
struct BankLoadError : Error {
    using Error::Error;
};

/// The port to the audio middleware. Calls on a handle that is not valid have no effect.
class IAudioMiddleware {
public:
    virtual ~IAudioMiddleware() = default;

    /// Loads it with its sample data. Throws BankLoadError.
    virtual void LoadBank(std::string_view name, std::string_view contents) = 0;
    virtual void WaitForAllLoads() = 0;
    virtual std::vector<std::string> LoadedBanks() const = 0;
    virtual void UnloadSampleData(std::string_view bank) = 0;
    virtual void UnloadAllBanks() = 0;

    virtual AudioBus FindBus(std::string_view path) = 0;
    virtual void SetVolume(AudioBus bus, float volume) = 0;

    /// The sound follows the object.
    virtual void PlayOneShot(std::string_view eventPath, const SceneObject& source) = 0;

    /// None for an event that no loaded bank has.
    virtual AudioInstance CreateInstance(std::string_view eventPath) = 0;
    virtual bool IsValid(AudioInstance instance) const = 0;
    virtual void Start(AudioInstance instance) = 0;
    virtual void Stop(AudioInstance instance, bool allowFadeout) = 0;
    /// A sound that is playing plays on to its end.
    virtual void Release(AudioInstance instance) = 0;

    virtual AudioResult GetPlaybackState(AudioInstance instance, AudioPlaybackState& state) const = 0;
    virtual AudioResult GetParameter(AudioInstance instance, std::string_view name, float& value) const = 0;
    virtual AudioResult SetParameter(AudioInstance instance, std::string_view name, float value) = 0;
    /// 0 for an instance that is not valid.
    virtual float Volume(AudioInstance instance) const = 0;
    virtual void SetVolume(AudioInstance instance, float volume) = 0;
    virtual void SetPose(AudioInstance instance, Vector3 position, Quaternion rotation) = 0;
    /// From now on the sound follows the transform, at the body's velocity.
    virtual void Attach(AudioInstance instance, const Ref<Transform>& transform, const Ref<Body>& body) = 0;

    virtual std::string ResultText(AudioResult result) const = 0;
};

/// The host's. Throws NotSupportedError if it has none.
IAudioMiddleware& AudioMiddleware();

} // namespace Tavro

#pragma once

#include "core/api/audio/IAudioMiddleware.h"

#include <map>

namespace Sandbox {

/// An audio middleware that makes no sound, and notes what would be heard.
///
/// A bank is a text: the line "bank", then a line for each bus or event, such as "bus:/SFX" or
/// "event:/Music/Map Threat", with an event's parameters after its path.
class DeviceAudio final : public Tavro::IAudioMiddleware {
public:
    using AudioBus = Tavro::AudioBus;
    using AudioInstance = Tavro::AudioInstance;
    using AudioResult = Tavro::AudioResult;
    using Parameters = std::map<std::string, float, std::less<>>;

    struct Sound {
        std::string path;
        Parameters parameters;
        float volume = 1;
        bool isPlaying = false;
        std::optional<Vector3> position;
        Ref<Transform> followed;
    };

    /// The paths of the events that have been started, oldest first.
    const std::vector<std::string>& Played() const { return m_played; }
    /// The oldest instance of the event that has not been released, or null.
    const Sound* FindSound(std::string_view path) const;
    float BusVolume(std::string_view path) const;

    void LoadBank(std::string_view name, std::string_view contents) override;
    void WaitForAllLoads() override {} // Loads end at once.
    std::vector<std::string> LoadedBanks() const override;
    void UnloadSampleData(std::string_view bank) override;
    void UnloadAllBanks() override;

    AudioBus FindBus(std::string_view path) override;
    void SetVolume(AudioBus bus, float volume) override;
    void PlayOneShot(std::string_view eventPath, const SceneObject& source) override;

    AudioInstance CreateInstance(std::string_view eventPath) override;
    bool IsValid(AudioInstance instance) const override { return m_sounds.contains(instance); }
    void Start(AudioInstance instance) override;
    void Stop(AudioInstance instance, bool allowFadeout) override;
    void Release(AudioInstance instance) override { m_sounds.erase(instance); }

    AudioResult GetPlaybackState(AudioInstance instance, Tavro::AudioPlaybackState& state) const override;
    AudioResult GetParameter(AudioInstance instance, std::string_view name, float& value) const override;
    AudioResult SetParameter(AudioInstance instance, std::string_view name, float value) override;
    float Volume(AudioInstance instance) const override;
    void SetVolume(AudioInstance instance, float volume) override;
    void SetPose(AudioInstance instance, Vector3 position, Quaternion rotation) override;
    void Attach(AudioInstance instance, const Ref<Transform>& transform, const Ref<Body>& body) override;
    std::string ResultText(AudioResult result) const override;

private:
    using Bank = std::map<std::string, Parameters, std::less<>>;

    struct Bus {
        std::string path;
        float volume = 1;
    };

    const Parameters* FindInBanks(std::string_view path) const;
    Sound* Find(AudioInstance instance);

    std::map<std::string, Bank, std::less<>> m_banks;
    std::vector<Bus> m_buses; ///< A handle is the index plus one.
    std::map<AudioInstance, Sound> m_sounds;
    uint32_t m_instanceCount = 0;
    std::vector<std::string> m_played;
};

} // namespace Sandbox

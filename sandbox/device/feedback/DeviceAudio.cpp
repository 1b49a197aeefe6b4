/*
 * Keeps the state of an audio engine without playing anything. LoadBank fills the banks, and buses
 * and event instances can be had only for paths found there. Callers then work through handles,
 * which are checked on use, so that a stale instance is ignored or reported instead of failing.
 * Started events go into a list that outlasts their instances and banks.
 */
#include "sandbox/device/feedback/DeviceAudio.h"

#include "engine/base/Enum.h"
#include "engine/base/Text.h"
#include "sandbox/device/Device.h"

namespace Sandbox {

using namespace Tavro;

namespace {
const Device::Extension AUDIO([](Device& device) { device.Add<DeviceAudio, IAudioMiddleware>(); });
} // namespace

void DeviceAudio::LoadBank(std::string_view name, std::string_view contents)
{
    const auto lines = Text::Split(contents, '\n', Text::EmptyParts::Remove);
    if (lines.empty() || lines.front() != "bank")
        throw BankLoadError("{} is not a bank", name);

    // Reached only after the header check, so a rejected text leaves no bank behind. Loading a
    // name again adds to its bank.
    Bank& bank = m_banks[std::string(name)];
    for (const std::string& line : std::span(lines).subspan(1)) {
        const auto words = Text::Split(line, ' ');
        // The first word is the path and the rest are parameters starting at 0: "event:/Music/Map
        // Threat" gives the path "event:/Music/Map" with the parameter "Threat".
        Parameters& parameters = bank[words.front()];
        for (const std::string& parameter : std::span(words).subspan(1))
            parameters[parameter] = 0;
    }
}

std::vector<std::string> DeviceAudio::LoadedBanks() const
{
    std::vector<std::string> names;
    for (const auto& [name, bank] : m_banks)
        names.push_back(name);
    return names;
}

// Silences the bank's sounds, but the bank stays loaded and the instances stay valid. An unknown
// bank changes nothing.
void DeviceAudio::UnloadSampleData(std::string_view bank)
{
    const auto found = m_banks.find(bank);
    for (auto& [instance, sound] : m_sounds) {
        if (found != m_banks.end() && found->second.contains(sound.path))
            sound.isPlaying = false;
    }
}

// Ends all instances. Their count runs on, so an old instance handle does not come back to life,
// whereas bus handles start from 1 again and must be looked up anew.
void DeviceAudio::UnloadAllBanks()
{
    m_banks.clear();
    m_buses.clear();
    m_sounds.clear();
}

const DeviceAudio::Parameters* DeviceAudio::FindInBanks(std::string_view path) const
{
    for (const auto& [name, bank] : m_banks) {
        if (const auto found = bank.find(path); found != bank.end())
            return &found->second;
    }
    return nullptr;
}

// A bus gets its entry on the first lookup and keeps that handle: the first is 1, the second 2. A
// path in no bank gives 0.
AudioBus DeviceAudio::FindBus(std::string_view path)
{
    if (!FindInBanks(path))
        return {};
    const auto index = std::ranges::find(m_buses, path, &Bus::path) - m_buses.begin();
    if (index == std::ssize(m_buses))
        m_buses.push_back({std::string(path)});
    return static_cast<AudioBus>(index + 1);
}

void DeviceAudio::SetVolume(AudioBus bus, float volume)
{
    // Handle 0 wraps round to the largest size_t, so the one comparison rejects it as well as
    // handles past the end.
    if (const size_t index = static_cast<size_t>(bus) - 1; index < m_buses.size())
        m_buses[index].volume = volume;
}

float DeviceAudio::BusVolume(std::string_view path) const
{
    const auto found = std::ranges::find(m_buses, path, &Bus::path);
    return found == m_buses.end() ? 1 : found->volume;
}

void DeviceAudio::PlayOneShot(std::string_view eventPath, const SceneObject&)
{
    if (FindInBanks(eventPath))
        m_played.emplace_back(eventPath);
}

// The count goes up before use, so 0 stays free to mean no instance. The parameters are copied, so
// that setting one leaves the bank and other instances alone.
AudioInstance DeviceAudio::CreateInstance(std::string_view eventPath)
{
    const Parameters* parameters = FindInBanks(eventPath);
    if (!parameters)
        return {};
    const auto instance = static_cast<AudioInstance>(++m_instanceCount);
    m_sounds[instance] = {.path = std::string(eventPath), .parameters = *parameters};
    return instance;
}

DeviceAudio::Sound* DeviceAudio::Find(AudioInstance instance)
{
    return IsValid(instance) ? &m_sounds.at(instance) : nullptr;
}

const DeviceAudio::Sound* DeviceAudio::FindSound(std::string_view path) const
{
    // Handles only grow and the map is ordered by them, so the first match is the oldest.
    for (const auto& [instance, sound] : m_sounds) {
        if (sound.path == path)
            return &sound;
    }
    return nullptr;
}

// Every start is noted, even of a sound that is already playing.
void DeviceAudio::Start(AudioInstance instance)
{
    if (Sound* sound = Find(instance)) {
        sound->isPlaying = true;
        m_played.push_back(sound->path);
    }
}

// Stops at once whatever the fade-out flag says; the instance lives on until Release.
void DeviceAudio::Stop(AudioInstance instance, bool)
{
    if (Sound* sound = Find(instance))
        sound->isPlaying = false;
}

AudioResult DeviceAudio::GetPlaybackState(AudioInstance instance, AudioPlaybackState& state) const
{
    if (!IsValid(instance))
        return AudioResult::InvalidHandle;
    state = m_sounds.at(instance).isPlaying ? AudioPlaybackState::Playing : AudioPlaybackState::Stopped;
    return AudioResult::Ok;
}

AudioResult DeviceAudio::GetParameter(AudioInstance instance, std::string_view name, float& value) const
{
    if (!IsValid(instance))
        return AudioResult::InvalidHandle;
    const Parameters& parameters = m_sounds.at(instance).parameters;
    const auto found = parameters.find(name);
    if (found == parameters.end())
        return AudioResult::ParameterNotFound;
    value = found->second;
    return AudioResult::Ok;
}

// The lookup serves as the check, so a name that the event lacks is reported and not added.
AudioResult DeviceAudio::SetParameter(AudioInstance instance, std::string_view name, float value)
{
    float old = 0;
    const AudioResult result = GetParameter(instance, name, old);
    if (result == AudioResult::Ok)
        Find(instance)->parameters[std::string(name)] = value;
    return result;
}

float DeviceAudio::Volume(AudioInstance instance) const
{
    return IsValid(instance) ? m_sounds.at(instance).volume : 0;
}

void DeviceAudio::SetVolume(AudioInstance instance, float volume)
{
    if (Sound* sound = Find(instance))
        sound->volume = volume;
}

void DeviceAudio::SetPose(AudioInstance instance, Vector3 position, Quaternion)
{
    if (Sound* sound = Find(instance))
        sound->position = position;
}

// Only notes what to follow; the sound's position stays as SetPose left it.
void DeviceAudio::Attach(AudioInstance instance, const Ref<Transform>& transform, const Ref<Body>&)
{
    if (Sound* sound = Find(instance))
        sound->followed = transform;
}

std::string DeviceAudio::ResultText(AudioResult result) const
{
    return EnumName(result);
}

} // namespace Sandbox

/*
 * Feeds sound banks to the middleware and turns requests for sounds into event paths and clips.
 * Banks come in twice: the authored ones on awake, the bundled ones when the base audio bundle
 * reports its load. That same signal is where the buses are looked up and given the volumes from
 * the options; later changes arrive through the settings signals. Requests by name go through
 * FindEventPath, which needs the table that OnAwake prepares.
 */
#include "core/audio/AudioAssetManager.h"

#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "core/audio/AudioEventReferences.h"
#include "core/audio/MusicEmitter.h"
#include "core/audio/SonvelAnimationAudioEventData.h"
#include "core/audio/SonvelAudioClip.h"
#include "core/options/GameOptions.h"
#include "engine/base/Log.h"
#include "engine/content/TextAsset.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/AssetSignals.h"
#include "signals/AudioSignals.h"

namespace Tavro {

namespace {

constexpr const char* BASE_AUDIO_BUNDLE_NAME = "baseaudio";
constexpr std::string_view MUSIC_BUS_PATH = "bus:/MUSIC";
constexpr std::string_view SFX_BUS_PATH = "bus:/SFX";

} // namespace

void AudioAssetManager::Describe(TypeBuilder<AudioAssetManager>& type)
{
    type.Inject(&AudioAssetManager::m_assetBundleManager, Optional)
        .Inject(&AudioAssetManager::m_options)
        .Field<&AudioAssetManager::m_audioReferences>(Optional)
        .Field<&AudioAssetManager::m_ftueMusicEmitter>(Optional)
        .Field<&AudioAssetManager::m_mapMusicEmitter>(Optional)
        .Field<&AudioAssetManager::m_combinerMusicEmitter>(Optional)
        .Field<&AudioAssetManager::m_combatMusicEmitter>(Optional)
        .Field<&AudioAssetManager::m_initialAudioBanks>();
}

void AudioAssetManager::OnAwake()
{
    // The lookup table has to be built before a name can be turned into a path. Without the asset,
    // sounds can still be played by path.
    if (m_audioReferences)
        m_audioReferences->InitializeDictionary();
    LoadInitialAudioAssets();
}

void AudioAssetManager::LoadInitialAudioAssets()
{
    for (const Ref<TextAsset>& bank : m_initialAudioBanks) {
        if (bank)
            AudioMiddleware().LoadBank(bank->Name(), bank->text);
    }
    // The flag tells others that the authored banks are there, so it is set only after the wait;
    // an exception before this point leaves it false.
    AudioMiddleware().WaitForAllLoads();
    m_initialAssetsLoaded = true;
}

void AudioAssetManager::OnSignalFired(const AssetBundleDidLoadSignal& signal)
{
    // The load of any other bundle, or of a missing or invalid one, changes nothing here.
    if (!signal.Bundle || !signal.Bundle->IsValid() || signal.Bundle->Name() != BASE_AUDIO_BUNDLE_NAME)
        return;
    m_systemIsReady = true;
    for (const std::string& assetName : signal.Bundle->GetAllAssetNames())
        LoadBundledBank(assetName);

    m_musicBus = AudioMiddleware().FindBus(MUSIC_BUS_PATH);
    m_sfxBus = AudioMiddleware().FindBus(SFX_BUS_PATH);
    // The starting volumes come from the options, since no settings signal need have been fired by
    // now.
    AudioMiddleware().SetVolume(m_sfxBus, m_options->CurrentOptions().SFXVolume);
    AudioMiddleware().SetVolume(m_musicBus, m_options->CurrentOptions().MusicVolume);
}

void AudioAssetManager::LoadBundledBank(const std::string& assetName)
{
    // The caller passes every asset name in the bundle, so one that does not load as a TextAsset
    // is passed over.
    const auto bank = m_assetBundleManager->TryLoadAsset<TextAsset>(BASE_AUDIO_BUNDLE_NAME, assetName);
    if (!bank)
        return;
    // A bank that cannot be read is logged, and the caller's loop goes on with the next one. Other
    // exceptions are not caught.
    try {
        AudioMiddleware().LoadBank(assetName, bank->text);
    } catch (const BankLoadError&) {
        LogError("Unexpected file format provided to Sonvel to load audio bank. Is this a valid asset? Asset: {}.",
                 assetName);
    }
}

void AudioAssetManager::OnDisable()
{
    // The names have to be read before the banks are unloaded. The list is the middleware's own,
    // so it is not limited to the banks loaded here.
    for (const std::string& bank : AudioMiddleware().LoadedBanks())
        AudioMiddleware().UnloadSampleData(bank);
    AudioMiddleware().UnloadAllBanks();
}

void AudioAssetManager::OnSignalFired(const SettingsSFXVolumeDidChangeSignal& signal)
{
    AudioMiddleware().SetVolume(m_sfxBus, signal.Volume);
}

void AudioAssetManager::OnSignalFired(const SettingsMusicVolumeDidChangeSignal& signal)
{
    AudioMiddleware().SetVolume(m_musicBus, signal.Volume);
}

// Null stands both for a missing table and for a name that the table lacks. The pointer leads into
// the table's entry, so it must not outlive that entry.
const std::string* AudioAssetManager::FindEventPath(TavroAudioEventName eventName) const
{
    if (!m_audioReferences)
        return nullptr;
    const auto& table = m_audioReferences->AudioEventReferenceDictionary();
    const auto found = table.find(eventName);
    return found == table.end() ? nullptr : &found->second.EventReference;
}

void AudioAssetManager::PlayOneTimeEvent(TavroAudioEventName eventName, const Ref<SceneObject>& audioSceneNode)
{
    // Turned away before the lookup, so even an entry authored for None does not play here.
    if (eventName == TavroAudioEventName::None)
        return;
    if (const std::string* path = FindEventPath(eventName))
        AudioMiddleware().PlayOneShot(*path, audioSceneNode ? *audioSceneNode : GetSceneObject());
}

bool AudioAssetManager::TryCreateSonvelAudioClip(TavroAudioEventName eventName,
                                                 std::shared_ptr<SonvelAudioClip>& clip) const
{
    const std::string* path = FindEventPath(eventName);
    // The clip is written in either case, so a failed call drops whatever the caller held in it.
    clip = path ? std::make_shared<SonvelAudioClip>(*path) : nullptr;
    return clip != nullptr;
}

void AudioAssetManager::PlayAudioEvent(const std::string& eventPath, float durationSeconds,
                                       std::span<const SonvelAudioParameter> parameters,
                                       const Ref<Transform>& audioTransform, const Ref<Body>& audioBody)
{
    // Each call makes its own clip. Parameters and position are set before it plays, so that the
    // sound starts out with them.
    const auto clip = std::make_shared<SonvelAudioClip>(eventPath);
    for (const SonvelAudioParameter& parameter : parameters)
        clip->SetParameterValue(parameter.ParameterName, parameter.ParameterValue);
    clip->Set3DAttributes(audioTransform, audioBody);
    clip->PlayAudioEvent(durationSeconds, true);
}

void AudioAssetManager::PlayAudioEvent(TavroAudioEventName eventName, float durationSeconds,
                                       std::span<const SonvelAudioParameter> parameters,
                                       const Ref<Transform>& audioTransform, const Ref<Body>& audioBody)
{
    if (const std::string* path = FindEventPath(eventName))
        PlayAudioEvent(*path, durationSeconds, parameters, audioTransform, audioBody);
}

void AudioAssetManager::PlayAudioEvent(const SonvelAnimationAudioEventData& data, const Ref<Transform>& audioTransform,
                                       const Ref<Body>& audioBody)
{
    // The data brings its own path, so the table of names is not consulted.
    PlayAudioEvent(data.EventPath(), data.DurationSeconds(), data.Parameters(), audioTransform, audioBody);
}

} // namespace Tavro

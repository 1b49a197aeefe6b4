/*
 * Brings the sound system up in two steps, each with its own flag, and serves requests for sounds
 * from other components. The authored banks set the first flag and the base audio bundle sets the
 * second; neither step checks for the other. The PlayAudioEvent overloads all end in the one that
 * takes an event path.
 */
#pragma once

#include "core/api/audio/IAudioMiddleware.h"
#include "core/api/audio/TavroAudioEventName.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <span>

namespace Engine {
class TextAsset;
}

namespace Tavro {

class AudioEventReferences;
class GameOptions;
class IAssetBundleManager;
class MusicEmitter;
class SonvelAnimationAudioEventData;
class SonvelAudioClip;
struct AssetBundleDidLoadSignal;
struct SettingsMusicVolumeDidChangeSignal;
struct SettingsSFXVolumeDidChangeSignal;
struct SonvelAudioParameter;

/// Loads the sound banks, sets the volumes and plays sounds by name. A name that the table lacks is silent.
class AudioAssetManager final : public Component,
                                public ISignalListener<AssetBundleDidLoadSignal>,
                                public ISignalListener<SettingsSFXVolumeDidChangeSignal>,
                                public ISignalListener<SettingsMusicVolumeDidChangeSignal> {
public:
    static void Describe(TypeBuilder<AudioAssetManager>& type);

    // Covers the authored banks only and says nothing of the bundled ones.
    bool InitialAssetsLoaded() const { return m_initialAssetsLoaded; }
    /// The downloaded banks are there too.
    bool SystemIsReady() const { return m_systemIsReady && m_initialAssetsLoaded; }

    // This emitter and the next three may be null, since their fields are optional.
    const Ref<MusicEmitter>& FTUEMusicEmitter() const { return m_ftueMusicEmitter; }
    const Ref<MusicEmitter>& MapMusicEmitter() const { return m_mapMusicEmitter; }
    const Ref<MusicEmitter>& CombinerMusicEmitter() const { return m_combinerMusicEmitter; }
    const Ref<MusicEmitter>& CombatMusicEmitter() const { return m_combatMusicEmitter; }

    /// The sound follows the object, or else the manager's own.
    void PlayOneTimeEvent(TavroAudioEventName eventName, const Ref<SceneObject>& audioSceneNode = nullptr);
    // True exactly when a clip was made. It is not started or given a position here, which is left
    // to the caller.
    bool TryCreateSonvelAudioClip(TavroAudioEventName eventName, std::shared_ptr<SonvelAudioClip>& clip) const;

    // These play for a set time, then fade out.
    void PlayAudioEvent(const std::string& eventPath, float durationSeconds,
                        std::span<const SonvelAudioParameter> parameters,
                        const Ref<Transform>& audioTransform = nullptr, const Ref<Body>& audioBody = nullptr);
    void PlayAudioEvent(TavroAudioEventName eventName, float durationSeconds,
                        std::span<const SonvelAudioParameter> parameters,
                        const Ref<Transform>& audioTransform = nullptr, const Ref<Body>& audioBody = nullptr);
    // Path, duration and parameters come from the data, so the caller adds only the place.
    void PlayAudioEvent(const SonvelAnimationAudioEventData& data, const Ref<Transform>& audioTransform = nullptr,
                        const Ref<Body>& audioBody = nullptr);

    void OnSignalFired(const AssetBundleDidLoadSignal& signal) override;
    void OnSignalFired(const SettingsSFXVolumeDidChangeSignal& signal) override;
    void OnSignalFired(const SettingsMusicVolumeDidChangeSignal& signal) override;

private:
    void OnAwake() override;
    void OnDisable() override;

    void LoadInitialAudioAssets();
    // Takes the name of an asset in the base audio bundle, which also becomes the name of the
    // bank.
    void LoadBundledBank(const std::string& assetName);
    const std::string* FindEventPath(TavroAudioEventName eventName) const;

    Ref<IAssetBundleManager> m_assetBundleManager;
    Ref<GameOptions> m_options;
    // Optional: without it, sounds asked for by name stay silent, while those asked for by path
    // still play.
    Ref<AudioEventReferences> m_audioReferences;
    Ref<MusicEmitter> m_ftueMusicEmitter;
    Ref<MusicEmitter> m_mapMusicEmitter;
    Ref<MusicEmitter> m_combinerMusicEmitter;
    Ref<MusicEmitter> m_combatMusicEmitter;
    std::vector<Ref<TextAsset>> m_initialAudioBanks;
    // Both buses hold default handles until the base audio bundle has loaded.
    AudioBus m_musicBus{};
    AudioBus m_sfxBus{};
    bool m_initialAssetsLoaded = false;
    // Set by the bundle signal alone, which is why SystemIsReady() also checks
    // m_initialAssetsLoaded.
    bool m_systemIsReady = false;
};

} // namespace Tavro

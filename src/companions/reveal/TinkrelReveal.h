#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

namespace Engine {
class TimelineAsset;
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

class CharacterModel;
class IMapCameraController;
class SignalBus;
class TinkrelFactory;
class TinkrelInspectHelper;

/// The map's reveal of a collected companion on a stage of its own: an intro, its inspect emote, then the keep or
/// the salvage ending that the player chose.
class TinkrelReveal final : public Component, public ISignalListener<TinkrelCollectionDidFinishSignal> {
public:
    static void Describe(TypeBuilder<TinkrelReveal>& type);

    /// Builds the companion at its current level and starts the intro once the map's camera has settled.
    void InitializeTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType);
    void OnIntroComplete();
    void OnEmoteComplete();
    void TinkrelCollectionSequenceComplete();
    void OnSignalFired(const TinkrelCollectionDidFinishSignal& signal) override;

    const Ref<CharacterModel>& TinkrelModel() const { return m_tinkrelModel; }

private:
    static Task<> BuildTinkrel(Ref<TinkrelReveal> self, Protos::Tinkrel::TinkrelV3Type tinkrelType);
    static Task<> PlayIntro(Ref<TinkrelReveal> self);
    static Task<> CleanUp(Ref<TinkrelReveal> self);
    void Play(const Ref<Engine::TimelineAsset>& timeline);
    void Rewind(const Ref<Engine::TimelineAsset>& timeline);
    void DestroyModel();

    Ref<TinkrelFactory> m_tinkrelFactory;
    Ref<SignalBus> m_signalBus;
    Ref<IMapCameraController> m_cameraController;
    Ref<Transform> m_tinkrelStage;
    Ref<SceneObject> m_content;
    Ref<Engine::TimelinePlayer> m_director;
    Ref<Engine::TimelineAsset> m_introTimeline;
    Ref<Engine::TimelineAsset> m_keepTimeline;
    Ref<Engine::TimelineAsset> m_salvageTimeline;
    Ref<SceneObject> m_cameraRoot;
    float m_disableAndDestroyDelay = 1.5f;
    Ref<CharacterModel> m_tinkrelModel;
    Ref<TinkrelInspectHelper> m_tinkrelInspectHelper;
    uint32_t m_buildRequest = 0;
};

} // namespace Tavro

/*
 * Declares the component that drives scene changes from asset context signals, with the timelines
 * and timing that authors set for the cover. One switch runs from the will-switch signal through
 * the ready signal to the finish or failure of the load. Handlers share a single target scene, so
 * only one transition is tracked at a time and a new one first has to cut the last one's outro
 * short.
 */
#pragma once

#include "core/api/scenes/SceneID.h"
#include "core/api/state/GameState.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Engine {
class TimelinePlayer;
}

namespace Tavro {

class ICombatContext;
class IGameStateManager;
class ISceneManager;
class ISceneStateManager;
class IVoronoiTileManager;
struct AssetContextsReadySignal;
struct AssetContextsSwitchingUpdateSignal;
struct AssetContextsWillSwitchSignal;
struct SceneDidFailLoadingSignal;
struct SceneDidFinishLoadingSignal;

/// Turns a change of game state into a change of scene, and commits the state. Between playable states it covers
/// the screen meanwhile, and reverts the state if the scene fails to load.
class SceneTransitionController final : public Component,
                                        public ISignalListener<AssetContextsWillSwitchSignal>,
                                        public ISignalListener<AssetContextsSwitchingUpdateSignal>,
                                        public ISignalListener<AssetContextsReadySignal>,
                                        public ISignalListener<SceneDidFinishLoadingSignal>,
                                        public ISignalListener<SceneDidFailLoadingSignal> {
public:
    static void Describe(TypeBuilder<SceneTransitionController>& type);

    // Under a cover, a scene may start once the intro timeline's marker has been reached. With no
    // target there is nothing to wait for, so the answer is true.
    bool CanSceneStart() const { return m_hasReachedSceneTriggerPoint || !HasTargetScene(); }
    bool HasTargetScene() const { return m_targetScene != SceneID::None; }
    /// For the intro timeline's marker.
    void OnSceneStartTriggerReached() { m_hasReachedSceneTriggerPoint = true; }

    void OnSignalFired(const AssetContextsWillSwitchSignal& signal) override;
    /// The cover shows no progress.
    void OnSignalFired(const AssetContextsSwitchingUpdateSignal&) override {}
    void OnSignalFired(const AssetContextsReadySignal& signal) override;
    void OnSignalFired(const SceneDidFinishLoadingSignal& signal) override;
    void OnSignalFired(const SceneDidFailLoadingSignal& signal) override;

private:
    void OnAwake() override;

    SceneID SceneOf(GameState state) const;
    bool IsAdditive(SceneID scene) const;
    bool IsTargetAdditive() const;
    void UnloadCombatScene();
    void RaiseTransition();
    // Waits for the intro and for any earlier scene change, then changes the scene and commits the
    // state.
    Task<> CompleteIntro();
    void ChangeMainScene();
    Routine PlayOutro();
    Routine CueSceneIntro(float delaySeconds);
    void CutOutroShort();
    void EndTransition();

    // Scenes listed here are loaded over the main scene and get no cover; all others replace it.
    std::vector<SceneID> m_additiveScenes{SceneID::Combat, SceneID::CombatSiege};
    Ref<SceneObject> m_rootTransitionObject;
    Ref<TimelinePlayer> m_introDirector;
    Ref<TimelinePlayer> m_outroDirector;
    int m_outroFrameDelay = 3;
    // In unscaled seconds, and applied only when the current main scene is Map.
    float m_mapResolutionTimeout = 10;

    // Injected as optional, as is m_voronoiTileManager, so either may be null. Without the tile
    // manager the wait for the map ends at once.
    Ref<ICombatContext> m_combatContext;
    Ref<ISceneManager> m_sceneManager;
    Ref<ISceneStateManager> m_sceneStateManager;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<IVoronoiTileManager> m_voronoiTileManager;

    // None means that no transition is waiting for a scene. It is set on the will-switch signal
    // and cleared when the transition ends, or on the ready signal if no cover was raised.
    SceneID m_targetScene = SceneID::None;
    // True from RaiseTransition to EndTransition, so it spans the intro, the load and the outro.
    bool m_isRaisingTransition = false;
    // Set when this component asks for a main scene change. It tells that load apart from one of
    // the same scene started elsewhere, which must not trigger the outro.
    bool m_isChangingScene = false;
    bool m_hasReachedSceneTriggerPoint = false;
    // Covers the wait before the outro as well as its start, so a new switch can stop an outro
    // that is not yet playing.
    RoutineHandle m_delayedOutroRoutine;
};

} // namespace Tavro

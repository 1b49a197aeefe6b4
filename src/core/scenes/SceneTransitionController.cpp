/*
 * Follows the asset context signals to swap scenes, hiding main scene changes behind an intro and
 * an outro timeline. The will-switch signal unloads what the old state left up, picks the target
 * and may raise the cover. The ready signal then starts the load, at once without a cover, or
 * through CompleteIntro once the intro has played. When the target finishes loading, PlayOutro
 * uncovers it, and the outro's Stopped event ends the transition. The target scene and the two
 * progress flags tie these steps together, so each handler checks them before it acts.
 */
#include "core/scenes/SceneTransitionController.h"

#include "combat/api/session/ICombatContext.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "core/api/state/IGameStateManager.h"
#include "core/scenes/MapResolution.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "signals/AssetSignals.h"
#include "signals/SceneSignals.h"

namespace Tavro {

namespace {

// A state that is not listed maps to None and brings no scene change. The Combat entry applies
// only when SceneOf has not already chosen CombatSiege.
constexpr std::pair<GameState, SceneID> SCENES_OF_STATES[] = {
    {GameState::Map, SceneID::Map},
    {GameState::Combat, SceneID::Combat},
    {GameState::GeodeInteraction, SceneID::GeodeInteraction},
    {GameState::CombatAnimationDebug, SceneID::CombatAnimationPreview},
    {GameState::CombinerAR, SceneID::CombinerAR},
    {GameState::Raid, SceneID::Raid},
    {GameState::FTUEIntro, SceneID::FTUEIntro},
    {GameState::FTUEMap, SceneID::FTUEMap},
    {GameState::AldricAR, SceneID::AldricAR},
    {GameState::ARMoment, SceneID::ARMoment},
};

/// The scene's own intro begins this long before the transition's end.
constexpr float SCENE_INTRO_LEAD_SECONDS = 1;

// Leaving one of these states raises no cover, so the scene is changed directly when the assets
// are ready.
bool IsStartUpState(GameState state)
{
    return state == GameState::None || state == GameState::Authentication || state == GameState::DownloadingBaseAssets
           || state == GameState::DownloadingFTUEAssets;
}

} // namespace

void SceneTransitionController::Describe(TypeBuilder<SceneTransitionController>& type)
{
    type.Field<&SceneTransitionController::m_additiveScenes>()
        .Field<&SceneTransitionController::m_rootTransitionObject>()
        .Field<&SceneTransitionController::m_introDirector>()
        .Field<&SceneTransitionController::m_outroDirector>()
        .Field<&SceneTransitionController::m_outroFrameDelay>()
        .Field<&SceneTransitionController::m_mapResolutionTimeout>()
        .Inject(&SceneTransitionController::m_combatContext, Optional)
        .Inject(&SceneTransitionController::m_sceneManager)
        .Inject(&SceneTransitionController::m_sceneStateManager)
        .Inject(&SceneTransitionController::m_gameStateManager)
        .Inject(&SceneTransitionController::m_voronoiTileManager, Optional)
        .Method<&SceneTransitionController::OnSceneStartTriggerReached>();
}

void SceneTransitionController::OnAwake()
{
    // The outro's end is what closes a normal transition: without this handler the cover would
    // stay up and the target would stay set.
    m_outroDirector->Stopped += {this, [this](TimelinePlayer&) { EndTransition(); }};
    m_rootTransitionObject->SetActive(false);
}

SceneID SceneTransitionController::SceneOf(GameState state) const
{
    // The combat context is optional, so it is checked before use; without one, combat maps to the
    // plain Combat scene.
    if (state == GameState::Combat && m_combatContext && m_combatContext->IsRaidInTheSameRegion())
        return SceneID::CombatSiege;
    for (const auto& [candidate, scene] : SCENES_OF_STATES) {
        if (candidate == state)
            return scene;
    }
    return SceneID::None;
}

bool SceneTransitionController::IsAdditive(SceneID scene) const
{
    return std::ranges::find(m_additiveScenes, scene) != m_additiveScenes.end();
}

bool SceneTransitionController::IsTargetAdditive() const
{
    return IsAdditive(m_targetScene);
}

void SceneTransitionController::OnSignalFired(const AssetContextsWillSwitchSignal& signal)
{
    // This has to come before the new target is chosen, because ending the old transition resets
    // m_targetScene to None.
    CutOutroShort();
    if (signal.PreviousState == GameState::Combat)
        UnloadCombatScene();
    // An additive scene that is still up (the geode's, say) would otherwise stay loaded over the next state.
    else if (const SceneID previous = SceneOf(signal.PreviousState);
             IsAdditive(previous) && m_sceneManager->IsSceneActive(previous))
        m_sceneManager->UnloadAdditiveScene(previous);
    m_targetScene = SceneOf(signal.CurrentState);
    if (HasTargetScene() && !IsTargetAdditive() && !IsStartUpState(signal.PreviousState))
        RaiseTransition();
}

// Which combat scene is up is read from the scene manager, not from SceneOf, since the answer
// about the raid may have changed since the scene was loaded.
void SceneTransitionController::UnloadCombatScene()
{
    if (m_sceneManager->IsSceneActive(SceneID::Combat))
        m_sceneManager->UnloadAdditiveScene(SceneID::Combat);
    else if (m_sceneManager->IsSceneActive(SceneID::CombatSiege))
        m_sceneManager->UnloadAdditiveScene(SceneID::CombatSiege);
    else
        LogWarning(
            "SceneTransitionController: Previous Game State is Combat but none of the combat related scene is active.");
}

void SceneTransitionController::RaiseTransition()
{
    // Clearing both flags gives each transition a fresh start. A leftover m_isChangingScene would
    // make CompleteIntro return without changing the scene or committing the state.
    m_isRaisingTransition = true;
    m_isChangingScene = false;
    m_hasReachedSceneTriggerPoint = false;
    m_rootTransitionObject->SetActive(true);
    m_introDirector->Play();
}

void SceneTransitionController::OnSignalFired(const AssetContextsReadySignal&)
{
    // Under a cover, the scene change and the commit wait for the intro, so CompleteIntro does
    // both in place of the code below.
    if (m_isRaisingTransition) {
        CompleteIntro();
        return;
    }

    if (IsTargetAdditive() && !m_sceneManager->IsSceneActive(m_targetScene))
        m_sceneManager->LoadAdditiveScene(m_targetScene);
    else if (HasTargetScene())
        ChangeMainScene();
    // No outro runs on this path to clear the target. With it cleared here, the finish signal of
    // the load takes the branch without a target and resets m_isChangingScene.
    m_targetScene = SceneID::None;
    m_gameStateManager->CommitCurrentState();
}

Task<> SceneTransitionController::CompleteIntro()
{
    // Reaching the full length also counts as finished, so a timeline that holds its last frame
    // while still Playing does not block the change.
    co_await WaitUntil([this] {
        return !m_introDirector || m_introDirector->State() != PlayState::Playing
               || m_introDirector->CurrentTime() >= m_introDirector->Length();
    });
    // The scene manager would ignore the change while it still loads the scene of an earlier state.
    co_await WaitUntil([this] { return m_isChangingScene || !m_sceneManager->IsChangingScenes(); });

    // Things can change during the waits: the transition may have ended, which clears the target,
    // or the change may already have been started. Either way there is nothing left to commit
    // here.
    if (!HasTargetScene() || m_isChangingScene)
        co_return;
    ChangeMainScene();
    m_gameStateManager->CommitCurrentState();
}

void SceneTransitionController::ChangeMainScene()
{
    // The exchange lets only the first call through. Later calls do nothing until the flag is
    // reset by another scene's finish, a new transition or EndTransition.
    if (!std::exchange(m_isChangingScene, true))
        m_sceneManager->ChangeScene(m_targetScene);
}

void SceneTransitionController::OnSignalFired(const SceneDidFinishLoadingSignal& signal)
{
    if (!HasTargetScene() || signal.Scene != m_targetScene) {
        m_isChangingScene = false;
        // Only the change this transition started ends it; a load of the target from elsewhere does not.
    } else if (m_isRaisingTransition && m_isChangingScene) {
        // Stopping an outro that is still waiting keeps two from running for one transition.
        m_delayedOutroRoutine.Stop();
        m_delayedOutroRoutine = StartRoutine(PlayOutro());
    }
}

void SceneTransitionController::OnSignalFired(const SceneDidFailLoadingSignal& signal)
{
    // Only a failure of the covered target is handled here. Without a cover, or for any other
    // scene, the state is not reverted.
    if (!m_isRaisingTransition || signal.Scene != m_targetScene)
        return;
    // The outro never plays after a failure, so the intro is stopped and the cover removed by hand
    // before the state goes back.
    m_introDirector->Stop();
    EndTransition();
    m_gameStateManager->RevertToPreviousState();
}

Routine SceneTransitionController::PlayOutro()
{
    // With the default of 3, the outro starts no sooner than three frames after the load has
    // finished. Zero skips this wait.
    for (int frame = 0; frame < m_outroFrameDelay; ++frame)
        co_await NextFrame();
    // The map may still lack region cells when its scene has loaded, so the cover stays until one
    // exists or the timeout has passed.
    if (m_sceneManager->CurrentSceneIs(SceneID::Map))
        co_await WaitForMapResolution(m_voronoiTileManager, m_mapResolutionTimeout);
    // The cue is timed from the outro's start: an outro of 2.5 seconds gives a delay of 1.5.
    // Falling before the outro ends matters, because EndTransition clears the target that
    // CueSceneIntro reads.
    if (m_sceneStateManager->ShouldShowIntro(SceneID::Map))
        StartRoutine(CueSceneIntro(static_cast<float>(m_outroDirector->Length()) - SCENE_INTRO_LEAD_SECONDS));
    // The outro starts before the intro stops, so there is no gap between the two. Stopping the
    // intro does not end the transition, as only the outro has a Stopped handler.
    m_outroDirector->Play();
    m_introDirector->Stop();
}

Routine SceneTransitionController::CueSceneIntro(float delaySeconds)
{
    co_await WaitSeconds(delaySeconds);
    const auto previous = m_sceneManager->PreviousMainScene();
    // Conditions are checked after the delay, when the main scene has already been replaced. Only
    // an arrival from FTUEMap starts the intro here; on other arrivals the scene's state is left
    // alone.
    if (!m_sceneStateManager->ShouldShowIntro(m_targetScene) || !previous || previous->ID != SceneID::FTUEMap)
        co_return;
    // The alternate flag is set first, so that whoever reacts to the Intro state finds it in
    // place.
    m_sceneStateManager->SetIsUsingAlternateIntro(m_targetScene, true);
    m_sceneStateManager->SetSceneState(m_targetScene, SceneState::Intro);
}

/// An outro that ended later would clear the target of the change that is beginning.
void SceneTransitionController::CutOutroShort()
{
    if (!m_delayedOutroRoutine && m_outroDirector->State() != PlayState::Playing)
        return;
    // Left running, the routine would play its outro over the next transition.
    m_delayedOutroRoutine.Stop();
    EndTransition();
}

// Reached from the outro's end, from a cut outro and from a failed load. It only resets values, so
// running it twice for one transition does no harm.
void SceneTransitionController::EndTransition()
{
    m_isRaisingTransition = false;
    m_isChangingScene = false;
    m_targetScene = SceneID::None;
    m_rootTransitionObject->SetActive(false);
}

} // namespace Tavro

/*
 * Tracks how far each configured scene has come and signals each step. Loading signals drive the
 * usual path: a start sets Loading, and a finish sets Active unless an intro is due. TryStartIntro
 * or an outside call to SetSceneState takes over from there. Everything goes through the lookup
 * built in OnAwake, and scenes without a record read as None and ignore changes.
 */
#include "core/scenes/SceneStateManager.h"

#include "core/api/scenes/ISceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SceneSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void SceneStateInfo::Describe(TypeBuilder<SceneStateInfo>& type)
{
    type.Field<&SceneStateInfo::m_sceneID>()
        .Field<&SceneStateInfo::m_hasIntro>()
        .Field<&SceneStateInfo::m_hasOutro>()
        .Field<&SceneStateInfo::m_showIntroOnlyOnce>();
}

void SceneStateManager::Describe(TypeBuilder<SceneStateManager>& type)
{
    type.Field<&SceneStateManager::m_sceneStateData>()
        .Inject(&SceneStateManager::m_sceneManager)
        .Inject(&SceneStateManager::m_signalBus);
}

void SceneStateManager::OnAwake()
{
    for (SceneStateInfo& info : m_sceneStateData) {
        // The map keeps pointers into m_sceneStateData, so that vector must not grow or be
        // reordered afterwards. A second record for one scene makes emplace return false and
        // throws.
        if (!m_statesByScene.emplace(info.m_sceneID, &info).second)
            throw ArgumentError("The scene {} has more than one state record", info.m_sceneID);
    }
}

void SceneStateManager::OnStart()
{
    // The scene that the game starts in had loaded before there was anyone to tell of it.
    const auto scene = m_sceneManager->StartupScene();
    // Only a state of None is replaced, so one that a signal or caller has already set survives. A
    // startup scene with an intro due is left for TryStartIntro.
    if (scene && GetSceneState(scene->ID) == SceneState::None && !ShouldShowIntro(scene->ID))
        SetSceneState(scene->ID, SceneState::Active);
}

SceneStateInfo* SceneStateManager::Find(SceneID sceneID) const
{
    const auto found = m_statesByScene.find(sceneID);
    return found == m_statesByScene.end() ? nullptr : found->second;
}

SceneState SceneStateManager::CurrentSceneState() const
{
    const auto scene = m_sceneManager->CurrentMainScene();
    return scene ? GetSceneState(scene->ID) : SceneState::None;
}

SceneState SceneStateManager::GetSceneState(SceneID sceneID) const
{
    const SceneStateInfo* info = Find(sceneID);
    return info ? info->m_currentState : SceneState::None;
}

void SceneStateManager::SetSceneState(SceneID sceneID, SceneState sceneState)
{
    SceneStateInfo* info = Find(sceneID);
    if (!info)
        return;
    // The exchange keeps the old state for the signal: going from Loading to Active signals Active
    // with Loading as the previous state. Setting the same state again still fires, with both
    // values equal.
    info->m_previousState = std::exchange(info->m_currentState, sceneState);
    m_signalBus->Fire(SceneStateDidChangeSignal{sceneID, sceneState, info->m_previousState});
    // The intro counts as shown once it starts, not when it ends, so a once-only intro that is cut
    // short does not come due again.
    if (sceneState == SceneState::Intro)
        info->m_hasShownIntro = true;
}

bool SceneStateManager::ShouldShowIntro(SceneID sceneID, bool& isAlternate) const
{
    const SceneStateInfo* info = Find(sceneID);
    // The out parameter is written even when no intro is due, so callers need not initialise it.
    isAlternate = info && info->m_isUsingAlternateIntro;
    return ShouldShowIntro(sceneID);
}

bool SceneStateManager::ShouldShowIntro(SceneID sceneID) const
{
    const SceneStateInfo* info = Find(sceneID);
    return info && info->ShouldShowIntro();
}

void SceneStateManager::TryStartIntro()
{
    const auto scene = m_sceneManager->CurrentMainScene();
    if (scene && ShouldShowIntro(scene->ID))
        SetSceneState(scene->ID, SceneState::Intro);
}

void SceneStateManager::SetIsUsingAlternateIntro(SceneID sceneID, bool isUsingAlternateIntro)
{
    // Scenes without an intro ignore the setting.
    if (SceneStateInfo* info = Find(sceneID); info && info->m_hasIntro)
        info->m_isUsingAlternateIntro = isUsingAlternateIntro;
}

void SceneStateManager::OnSignalFired(const SceneDidStartLoadingSignal& signal)
{
    SetSceneState(signal.Scene, SceneState::Loading);
}

void SceneStateManager::OnSignalFired(const SceneDidFinishLoadingSignal& signal)
{
    // With an intro due the scene stays in Loading until something starts the intro or sets
    // another state.
    if (!ShouldShowIntro(signal.Scene))
        SetSceneState(signal.Scene, SceneState::Active);
}

} // namespace Tavro

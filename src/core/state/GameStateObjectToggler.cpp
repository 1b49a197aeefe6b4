/*
 * Shows or hides the component's own object, or the renderers of one kind, by whether the game
 * state is among the active ones. It decides at start and on every did-change signal, and can hold
 * a hide back until a scene has loaded.
 */
#include "core/state/GameStateObjectToggler.h"

#include "core/api/state/IGameStateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/SceneSignals.h"

namespace Tavro {

void GameStateObjectToggler::Describe(TypeBuilder<GameStateObjectToggler>& type)
{
    type.Field<&GameStateObjectToggler::m_objectType>()
        .Field<&GameStateObjectToggler::m_activeStates>()
        .Field<&GameStateObjectToggler::m_awaitSceneLoadOnDeactivate>()
        .Inject(&GameStateObjectToggler::m_gameStateManager);
}

void GameStateObjectToggler::OnStart()
{
    Evaluate(m_gameStateManager->CurrentState());
}

void GameStateObjectToggler::OnSignalFired(const SceneDidFinishLoadingSignal&)
{
    // Clears the flag as it reads it, so one queued hide runs once.
    if (std::exchange(m_isDeactivationQueued, false))
        Switch(false);
}

void GameStateObjectToggler::Evaluate(GameState state)
{
    // None hides the object whatever the mask holds.
    const bool isShown = state != GameState::None && HasAll(m_activeStates, state);
    // Overwritten on each evaluation: a state that shows the object again before the scene has
    // loaded cancels the waiting hide.
    m_isDeactivationQueued = !isShown && m_awaitSceneLoadOnDeactivate;
    if (!m_isDeactivationQueued)
        Switch(isShown);
}

void GameStateObjectToggler::Switch(bool isOn)
{
    if (m_objectType == SceneNodeToggleType::None) {
        GetSceneObject().SetActive(isOn);
        return;
    }
    const auto targets = m_objectType == SceneNodeToggleType::PlayerAvatar
                             ? GetSceneObject().GetComponents<IToggledRenderers>()
                             : GetComponentsInChildren<IToggledRenderers>();
    for (const Ref<IToggledRenderers>& target : targets) {
        if (target && target->ToggleType() == m_objectType)
            target->SetRenderersActive(isOn);
    }
}

} // namespace Tavro

#pragma once

#include "engine/scene/Component.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IGameStateManager;
struct SceneDidFinishLoadingSignal;

/// What a toggler switches: its own object, or the renderers of a kind of map object.
enum class SceneNodeToggleType : int32_t { None, Character, Geode, PlayerAvatar };

/// A map object that togglers of its kind hide by its renderers, so that it keeps running.
class IToggledRenderers : public virtual Object {
public:
    virtual SceneNodeToggleType ToggleType() const = 0;
    virtual void SetRenderersActive(bool isActive) = 0;
};

/// Shows its object only in some game states.
class GameStateObjectToggler final : public Component,
                                     public ISignalListener<GameStateDidChangeSignal>,
                                     public ISignalListener<SceneDidFinishLoadingSignal> {
public:
    static void Describe(TypeBuilder<GameStateObjectToggler>& type);

    void OnSignalFired(const GameStateDidChangeSignal& signal) override { Evaluate(signal.CurrentState); }
    void OnSignalFired(const SceneDidFinishLoadingSignal& signal) override;

private:
    void OnStart() override;

    void Evaluate(GameState state);
    void Switch(bool isOn);

    SceneNodeToggleType m_objectType = SceneNodeToggleType::None;
    GameState m_activeStates = GameState::None;
    bool m_awaitSceneLoadOnDeactivate = false;
    Ref<IGameStateManager> m_gameStateManager;
    bool m_isDeactivationQueued = false;
};

} // namespace Tavro

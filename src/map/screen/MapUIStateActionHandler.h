#pragma once

#include "core/api/state/GameState.h"
#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

#include <deque>
#include <map>

namespace Tavro {

class ICharacterLoadoutManager;
class UIWindow;

/// Holds actions for the map's screens until the game reaches the state they wait for, and then runs them in turn.
class MapUIStateActionHandler final : public Component, public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapUIStateActionHandler>& type);

    void EnqueueAction(GameState state, Callback<> action);

    void OnSignalFired(const GameStateDidChangeSignal& signal) override;

private:
    Ref<UIWindow> m_uiWindow;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    std::map<GameState, std::deque<Callback<>>> m_stateQueues;
};

} // namespace Tavro

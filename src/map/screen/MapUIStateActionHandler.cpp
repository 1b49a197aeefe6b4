/*
 * Keeps one queue of callbacks for each game state and empties the matching queue, oldest first,
 * when a signal reports that state.
 */
#include "map/screen/MapUIStateActionHandler.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void MapUIStateActionHandler::Describe(TypeBuilder<MapUIStateActionHandler>& type)
{
    type.Field<&MapUIStateActionHandler::m_uiWindow>(Optional).Inject(&MapUIStateActionHandler::m_loadoutManager,
                                                                      Optional);
}

void MapUIStateActionHandler::EnqueueAction(GameState state, Callback<> action)
{
    m_stateQueues[state].push_back(std::move(action));
}

void MapUIStateActionHandler::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    const auto found = m_stateQueues.find(signal.CurrentState);
    if (found == m_stateQueues.end())
        return;
    // An action may queue another for the same state, which then runs in this pass too.
    while (!found->second.empty()) {
        // The action is moved out and removed before it runs, so one that queues another for this
        // state cannot disturb the entry in progress. Empty callbacks are dropped.
        const Callback<> action = std::move(found->second.front());
        found->second.pop_front();
        if (action)
            action();
    }
}

} // namespace Tavro

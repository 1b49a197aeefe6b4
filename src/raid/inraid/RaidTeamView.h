#pragma once

#include "combat/api/CombatSignals.h"
#include "engine/base/OrderedMap.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

#include <set>
#include <string>

namespace Di {
class Container;
}

namespace Tavro {

class CombatSessionLog;
class ICombatSessionManager;
class ICombatantsManager;
class RaidPlayerStatsView;
class RemotePlayerActionViewBase;
class UIViewFactory;

/// The column of the other raid players in a fight, kept in step with the combat session: their stats, their
/// emotes, and a flourish when one of them hurts the enemy.
class RaidTeamView final : public Nerin::UIView,
                           public ISignalListener<CombatSessionDidStartSignal>,
                           public ISignalListener<CombatSessionPlayersDidUpdateSignal>,
                           public ISignalListener<CombatSessionDidLogSignal>,
                           public ISignalListener<CombatEmoteLogDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<RaidTeamView>& type);

    void OnSignalFired(const CombatSessionDidStartSignal& signal) override;
    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override;
    void OnSignalFired(const CombatSessionDidLogSignal& signal) override;
    void OnSignalFired(const CombatEmoteLogDidUpdateSignal& signal) override;

    /// Rebuilds the stats from the combat session's other players.
    void UpdatePlayerStatsViews();
    /// False when that player had no stats shown.
    bool RemovePlayer(const std::string& codename);

    const Engine::OrderedMap<std::string, Ref<RaidPlayerStatsView>>& PlayerStatsViews() const
    {
        return m_playerStatsViews;
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void PlayRemoteAction(const CombatSessionLog& log);

    Ref<Engine::Transform> m_playerStatsViewsRoot;
    Ref<RemotePlayerActionViewBase> m_remoteActionPrefab;
    Ref<UIViewFactory> m_viewFactory;
    Ref<Container> m_container;
    Ref<ICombatSessionManager> m_sessionManager;
    Ref<ICombatantsManager> m_combatantsManager;
    Engine::OrderedMap<std::string, Ref<RaidPlayerStatsView>> m_playerStatsViews;
    std::set<std::string> m_tempPlayersToRemove;
};

} // namespace Tavro

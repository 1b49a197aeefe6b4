#pragma once

#include "combat/combatants/Combatant.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class CombatSessionManager;
class ICombatTutorialGuide;
class ICombatantSpawnSlotsManager;
class SignalBus;
struct CombatRaidWillStartFloorSignal;
struct CombatSessionDidLogSignal;

/// The combatants of the combat scene: it spawns one for each player that the log says joined, and tears them all
/// down when a raid moves to its next floor.
class CombatantsManager final : public Component,
                                public ICombatantsManager,
                                public ISignalListener<CombatSessionDidLogSignal>,
                                public ISignalListener<CombatRaidWillStartFloorSignal> {
public:
    static void Describe(TypeBuilder<CombatantsManager>& type);

    const std::vector<Ref<ICombatant>>& Combatants() const override { return m_combatants; }
    bool TryGetCombatant(bool isNPC, Ref<ICombatant>& combatant) const override;
    Ref<ICombatant> GetOpponentCombatant(const ICombatant& combatant) const override;
    bool TryGetCombatantForPlayer(const std::string& playerCodename, Ref<ICombatant>& combatant) const override;
    Ref<ICombatant> SpawnCombatant(const CombatPlayer& player) override;
    /// Forgets the list, without tearing it down, and spawns the session's players quietly.
    void SpawnCombatants();
    void DespawnCombatants();

    void OnSignalFired(const CombatSessionDidLogSignal& signal) override;
    void OnSignalFired(const CombatRaidWillStartFloorSignal& signal) override;

private:
    void OnInject();
    void OnDestroy() override;
    Ref<ICombatant> Create(const CombatPlayer& player);

    Ref<CombatSessionManager> m_combatSessionManager;
    Ref<ICombatantSpawnSlotsManager> m_spawnSlotsManager;
    Ref<Combatant::Factory> m_combatantFactory;
    Ref<SignalBus> m_signalBus;
    Ref<ICombatTutorialGuide> m_tutorialGuide;
    std::vector<Ref<ICombatant>> m_combatants;
};

} // namespace Tavro

#pragma once

#include "ar/vivur/VivurCombatPlayerAction.h"
#include "di/Lifecycle.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <map>
#include <vector>

namespace Tavro {

class ICombinerSessionManager;
class SignalBus;
struct CombinerCombatDidInterruptCombinerSignal;
struct VivurCombatPlayerActionDidEndSignal;
struct VivurCombatPlayerShieldDidActivateSignal;
struct VivurCombatSessionDidUpdatePlayersSignal;

/// Decides whether a landing hit deals damage: the players' shields guard a station, and an interruption of the
/// vivur cancels an all-stations attack that was winding up.
class CombinerCombatDamageHandler final : public ISignalListener<VivurCombatPlayerShieldDidActivateSignal>,
                                          public ISignalListener<VivurCombatPlayerActionDidEndSignal>,
                                          public ISignalListener<CombinerCombatDidInterruptCombinerSignal> {
public:
    static void Describe(TypeBuilder<CombinerCombatDamageHandler>& type);

    void TryApplyActionDamage(const VivurCombatPlayerAction& action);
    size_t ActivePlayerShieldCount() const { return m_activePlayerShields.size(); }

    void OnSignalFired(const VivurCombatPlayerShieldDidActivateSignal& signal) override;
    void OnSignalFired(const VivurCombatPlayerActionDidEndSignal& signal) override;
    void OnSignalFired(const CombinerCombatDidInterruptCombinerSignal& signal) override;

private:
    Ref<SignalBus> m_signalBus;
    /// Told apart by their end times.
    std::vector<DateTime> m_activePlayerShields;
    DateTime m_combinerInterruptedTime;
};

/// Plays every action of the fight on one timeline by the server's clock: starts, hits, shields and ends.
class VivurCombatActionHandler final : public ITickable,
                                       public ISignalListener<VivurCombatSessionDidUpdatePlayersSignal> {
public:
    struct ActionMetadata {
        VivurCombatPlayerAction Action;
        bool HasActionStarted = false;
        bool HasActionApplied = false;
    };

    static void Describe(TypeBuilder<VivurCombatActionHandler>& type);

    /// False for an action already there, or, without overlap, one that starts before an earlier one ends.
    bool AddAction(const VivurCombatPlayerAction& action, bool isOverlapAllowed);
    /// No signal fires.
    void CancelAction(const VivurCombatPlayerAction& action);
    void ClearActions() { m_actions.clear(); }
    void Tick() override;
    void OnSignalFired(const VivurCombatSessionDidUpdatePlayersSignal& signal) override;

    const std::map<int32_t, std::vector<ActionMetadata>>& Actions() const { return m_actions; }

private:
    void ApplyShield(const VivurCombatPlayerAction& action);
    /// Where the action stands now; false when it has gone, with the position at the entry after it.
    bool FindEntry(int32_t index, const VivurCombatPlayerAction& action, size_t& position) const;

    Ref<SignalBus> m_signalBus;
    Ref<ICombinerSessionManager> m_sessionManager;
    Ref<CombinerCombatDamageHandler> m_damageHandler;
    std::map<int32_t, std::vector<ActionMetadata>> m_actions;
    std::vector<int32_t> m_playersToPlay; ///< Kept between frames, so that a frame allocates nothing.
};

} // namespace Tavro

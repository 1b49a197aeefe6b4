/*
 * Defines the payloads that the fight's signals carry from the code that fires them to the
 * listeners registered for each type. They hold data and next to no logic: a listener picks what
 * it needs, as the ammo gauge takes the ammo count from the shared state. Most own or share what
 * they carry, but two hold plain references.
 */
#pragma once

#include "ar/api/CombinerSignals.h"
#include "ar/api/net/networking/ARPeerData.h"
#include "ar/vivur/CombinerCombatCharacterStats.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

// The fight's signals whose payloads are the fight's own records.

namespace Tavro {

// Forward declarations are enough, since the signals use these types only through Ref, shared_ptr
// or a reference. A listener that reads their members has to include the full headers.
class CombinerCombatSession;
class CombinerCombatWeakpoint;
class IVivurCombatOrmekSession;
class IVivurCombatSessionPlayer;
struct VivurCombatLogEntry;

struct VivurCombatSessionDidStartSignal {
    Ref<CombinerCombatSession> Session;
};

/// Fired without a session by the session manager.
struct VivurCombatSessionDidEndSignal {
    Ref<CombinerCombatSession> Session;
};

struct VivurCombatSessionDidLogSignal {
    // A reference to the sender's log, not a copy: a listener that needs entries after the call
    // has to copy them.
    const std::vector<VivurCombatLogEntry>& CombatLog;
};

struct VivurCombatSessionDidUpdatePlayersSignal {
    Ref<CombinerCombatSession> Session;
};

struct VivurCombatSessionDidUpdateSharedStateSignal {
    VivurCombatSharedState SharedState;
};

struct VivurCombatOrmekSessionDidUpdateSignal {
    // Also a plain reference, which keeps nothing alive.
    const IVivurCombatOrmekSession& OrmekSession;
};

struct VivurCombatPlayerDidJoinSignal {
    std::shared_ptr<IVivurCombatSessionPlayer> Player;
};

struct VivurCombatPlayerDidLeaveSignal {
    std::shared_ptr<IVivurCombatSessionPlayer> Player;
};

struct VivurCombatCharacterStatsDidChangeSignal {
    // Held by value, so it keeps the old values whatever happens to the player's stats afterwards.
    CombinerCombatCharacterStats PreviousStats;
    std::shared_ptr<IVivurCombatSessionPlayer> Player;

    const CombinerCombatCharacterStats& CurrentStats() const;
};

struct VivurCombatPlayerCharacterDidDieSignal {
    std::shared_ptr<IVivurCombatSessionPlayer> Player;
};

struct VivurCombatPlayerActionDidStartSignal {
    VivurCombatPlayerAction Action;
};

struct VivurCombatPlayerActionDidEndSignal {
    VivurCombatPlayerAction Action;
};

struct VivurCombatPlayerActionDidDealDamageSignal {
    VivurCombatPlayerAction Action;
};

/// The vivur's shield, as its replayed action raises it.
struct VivurCombatCharacterActivateShieldSignal {
    VivurCombatPlayerAction Action;

    // Worked out at each call, so a stored signal turns from true to false once the shield runs
    // out.
    bool IsShieldActive() const { return Action.IsActive(); }
    // The whole length from start to end, not what is left: a shield from second 10 to second 16
    // gives 6 seconds, even when asked at second 14.
    Duration ShieldDuration() const { return Action.Duration(); }
};

/// A human player's shield.
struct VivurCombatPlayerShieldDidActivateSignal {
    VivurCombatPlayerAction Action;
};

struct VivurARSessionDidUpdatePlayersSignal {
    std::vector<ARPeerData> Peers;
};

struct VivurCombatPeerPositionDidUpdateSignal {
    ARPeerData PeerData;
};

struct CombinerCombatWeakpointAddedSignal {
    Ref<CombinerCombatWeakpoint> Weakpoint;
};

struct CombinerCombatWeakpointRemovedSignal {
    Ref<CombinerCombatWeakpoint> Weakpoint;
};

struct CombinerCombatWeakpointReceivedDamageSignal {
    Ref<CombinerCombatWeakpoint> Weakpoint;
    int32_t Amount = 0;
};

} // namespace Tavro

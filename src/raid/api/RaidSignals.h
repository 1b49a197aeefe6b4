#pragma once

#include "engine/base/DateTime.h"
#include "protocol/combatv2/CombatV2Fwd.h"

#include <cstdint>
#include <memory>
#include <optional>

// Signals about raids and their lobbies.

namespace Tavro {

class ILobby;
struct CombatRewards;

struct CombatRaidDidRequestAutoRevive {};
struct CombatRaidSpinnerOffSignal {};
struct CombatRaidSpinnerOnSignal {};
struct CombatRaidTurnDidRunOutOfTimeSignal {};

struct CombatRaidDidCompleteFloorSignal {
    std::optional<DateTime> NextRaidStartTime;
};

struct CombatRaidPlayerDidFaintSignal {
    bool IsAutoReviveAvailable = false;
};

struct CombatRaidWillStartFloorSignal {
    int32_t CurrentFloor = 0;
};

/// The raid has ended, with the rewards it gave and the floor it reached.
struct CombatRaidSessionDidFinishSignal {
    std::shared_ptr<const CombatRewards> CombatRewards; ///< None when no rewards came.
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult CombatResult{};
    int32_t CurrentEnemy = 0; ///< The index of the floor reached.
};

struct LobbyDidUpdateSignal {
    std::shared_ptr<ILobby> Lobby; ///< None after a reply without one.
};

} // namespace Tavro

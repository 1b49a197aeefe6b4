#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>

// Signals about raids and their lobbies.

namespace Tavro {

class ILobby;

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

struct LobbyDidUpdateSignal {
    std::shared_ptr<ILobby> Lobby;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct CombatRaidSessionDidFinishSignal;

} // namespace Tavro

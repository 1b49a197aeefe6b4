/*
 * Declares the messages by which the code of the co-located fight tells others what has happened:
 * plain structs with public data and no behaviour. The struct's type says which event it is, and
 * its members carry the details. Signals that need further types are only named here, which keeps
 * the definitions of those types out of this header.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "protocol/vivur/VivurFwd.h"

#include <cstdint>
#include <string>
#include <vector>

// Signals about the co-located fight.

namespace Tavro {

// The fixed int32_t makes the enum complete without its values, so that it can be a member by
// value below. The full definition has to name the same underlying type.
enum class CombinerGameState : int32_t;
enum class PlayerBoundsState : int32_t;

// These carry no data; the type itself is the whole message.
struct CombinerPlayerDidBecomeHostSignal {};
struct CombinerPlayerDidBecomePeerSignal {};
struct CombinerPlayerDidJoinP2PSignal {};
struct CombinerPlayerDidSetupLocalARSignal {};
struct VivurCombatCombinerDidBigStompSignal {};
struct VivurCombatHackButtonDidTapSignal {};
struct VivurCombatHostDidFinishARSetupSignal {};
struct VivurCombatScanButtonDidTapSignal {};
struct VivurCombatVivurDidHackSignal {};

struct CombinerCombatDidInterruptCombinerSignal {
    DateTime InterruptTime;
};

struct CombinerCombatDidSetProximityRequiredSignal {
    bool ProximityRequired = false;
};

struct CombinerCombatEndTimeDidChangeSignal {
    DateTime EndTime;
};

struct CombinerCombatTimerDamagedSignal {
    // In milliseconds: 1500 stands for one and a half seconds.
    int64_t TimeDamageMs = 0;
};

struct CombinerDidPlaceTurretBeaconSignal {
    Vector3 Position;
};

struct CombinerGameStateDidChangeSignal {
    // The braces give both members the value 0, whichever state that is, so a sender has to fill
    // in both.
    CombinerGameState CurrentState{};
    CombinerGameState PreviousState{};
};

struct GroundPlaneDidUpdateSignal {
    Plane GroundPlane;
};

struct PlayerBoundsDidUpdateSignal {
    // The namespace is needed because the member has the same name as its type: a plain Bounds
    // would change its meaning inside the struct.
    Engine::Bounds Bounds;
};

struct PlayerBoundsStateDidChangeSignal {
    PlayerBoundsState State{};
};

struct VivurCombatCommandViewDidTapSignal {
    bool CommandViewIsShowing = false;
};

struct VivurCombatDidPlaceTurretSignal {
    Vector3 Position;
    Quaternion Rotation;
};

struct VivurCombatDidScanCombinerSignal {
    std::vector<std::string> TargetIDs;
};

struct VivurCombatPlayerMovementUpdatedSignal {
    Vector3 Position;
    Quaternion Rotation;
};

struct VivurCombatPlayersDidLoseSignal {
    // The same data as in VivurCombatPlayersDidWinSignal; only the type tells losing from winning.
    int64_t VivurID = 0;
};

struct VivurCombatPlayersDidWinSignal {
    int64_t VivurID = 0;
};

struct VivurCombatStateDidChangeSignal {
    Corvane::SharedProtos::Vivur::VivurCombatState State{};
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
class VivurCombatCombinerShieldDidUpdateSignal; // In ar/vivur, beside the player message it holds.
// The bare names are enough for pointers, references and template arguments; code that creates one
// of these or reads its members needs the header that defines it.
struct CombinerCombatTurretAimUpdate;
struct CombinerCombatWeakpointAddedSignal;
struct CombinerCombatWeakpointReceivedDamageSignal;
struct CombinerCombatWeakpointRemovedSignal;
struct VivurARSessionDidUpdatePlayersSignal;
struct VivurCombatCharacterActivateShieldSignal;
struct VivurCombatCharacterStatsDidChangeSignal;
struct VivurCombatOrmekSessionDidUpdateSignal;
struct VivurCombatPeerPositionDidUpdateSignal;
struct VivurCombatPlayerActionDidDealDamageSignal;
struct VivurCombatPlayerActionDidEndSignal;
struct VivurCombatPlayerActionDidStartSignal;
struct VivurCombatPlayerCharacterDidDieSignal;
struct VivurCombatPlayerDidJoinSignal;
struct VivurCombatPlayerDidLeaveSignal;
struct VivurCombatPlayerShieldDidActivateSignal;
struct VivurCombatSessionDidEndSignal;
struct VivurCombatSessionDidLogSignal;
struct VivurCombatSessionDidStartSignal;
struct VivurCombatSessionDidUpdatePlayersSignal;
struct VivurCombatSessionDidUpdateSharedStateSignal;
struct VivurCombatStationOccupiedStateDidChangeSignal;
struct VivurCombatStationPowerStateDidChangeSignal;

} // namespace Tavro

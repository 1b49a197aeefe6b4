/*
 * Plain message structs that follow a combat from joining through its moves to its result and
 * rewards. Success and failure have separate types, and the failures carry the result code of the
 * request that was turned down. Payloads are small values or shared handles to the live combat
 * objects.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "protocol/combat/CombatFwd.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/combatv2/CombatV2RpcFwd.h"
#include "protocol/tutorial/TutorialFwd.h"

#include <memory>
#include <optional>
#include <string>

// Signals about a combat session.

namespace Tavro {

// Only named here, since the signals refer to these through Ref and never hold one by value.
class ICombatContext;
class ICombatSession;
class ICombatant;

struct CombatBackgroundCharacterIntroDidTriggerSignal {};
struct CombatDidSkipIntroSignal {};
struct CombatSessionDidEndSignal {};
struct CombatSessionDidStartSignal {};

struct CombatDidFinishSignal {
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult Result{};
    Ref<ICombatContext> CombatContext;
};

struct CombatDidJoinSignal {
    // Listeners share one message and cannot change it through this pointer, as it points to a
    // const object.
    std::shared_ptr<const Corvane::SharedProtos::CombatV2::CombatV2Proto> Proto;
    Ref<ICombatContext> CombatContext;
};

struct CombatDidLeaveSignal {
    std::string CombatId;
    Corvane::SharedProtos::Tutorial::Tutorial Tutorial{};
};

struct CombatDidNotJoinSignal {
    Corvane::SharedProtos::CombatV2::JoinNpcCombatV2OutProto_Result Result{};
};

struct CombatDidNotLeaveSignal {
    Corvane::SharedProtos::CombatV2::LeaveCombatV2OutProto_Result Result{};
};

struct CombatDidNotReceiveRewardsSignal {
    // The outcome of the rewards request; CombatResult below is the outcome of the combat itself,
    // so the two can differ freely.
    Corvane::SharedProtos::CombatV2::GetCombatRewardsV2OutProto_Result Result{};
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult CombatResult{};
    // Empty unless the sender has a start time to give, so check it before reading.
    std::optional<DateTime> NextRaidStartTime;
};

struct CombatIdleCamEnabledStateDidChangeSignal {
    bool IsEnabled = false;
};

struct CombatNPCDidPickMoveSignal {
    Corvane::SharedProtos::CombatV2::CombatActionV2 CombatAction{};
    Corvane::SharedProtos::Combat::CombatCard Card{};
};

struct CombatPlayerDidPickMoveSignal {
    bool DidUseCard = false;
};

struct CombatPositionDidUpdateSignal {
    Vector3 Position;
};

struct CombatSessionPlayersDidUpdateSignal {
    Ref<ICombatSession> Session;
};

struct CombatSessionStateDidChangeSignal {
    // The current state comes first, the reverse of the order in the asset context signals. Both
    // members have the same type, so swapped values in a positional initializer would still
    // compile.
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatState CurrentState{};
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatState PreviousState{};
};

// Has the same payload as CombatantModelDidSpawnSignal; the type alone tells the two events apart.
struct CombatantDidSpawnSignal {
    Ref<ICombatant> Combatant;
};

// Not defined until their members' types are; a name is enough to declare a signal on a container.
struct CombatAnimationDidBeginSignal;
struct CombatAnimationDidEndSignal;
struct CombatAnimationEventDidTriggerSignal;
struct CombatAnimationWasTriggeredSignal;
struct CombatDidReceiveRewardsSignal;
struct CombatEmoteLogDidUpdateSignal;
struct CombatSessionDidLogSignal;

} // namespace Tavro

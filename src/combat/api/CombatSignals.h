#pragma once

#include "engine/base/DateTime.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/combatv2/CombatV2RpcFwd.h"
#include "protocol/tutorial/TutorialFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Signals about a combat session.

namespace Tavro {

class CombatCard;
class ICombatContext;
class ICombatSession;
class ICombatant;
class CombatSessionLog;
struct CombatSessionCharacter;
struct CombatRewards;
class EmoteLogEntry;

struct CombatBackgroundCharacterIntroDidTriggerSignal {};
struct CombatDidSkipIntroSignal {};
struct CombatSessionDidEndSignal {};
struct CombatSessionDidStartSignal {};

struct CombatDidFinishSignal {
    /// The context's; unset without one.
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatType CombatType() const;

    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult Result{};
    Ref<ICombatContext> CombatContext;
};

struct CombatDidJoinSignal {
    /// The context's; unset without one.
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatType CombatType() const;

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

/// The rewards of a finished fight arrived. A reply without rewards gives none, and none received.
struct CombatDidReceiveRewardsSignal {
    static CombatDidReceiveRewardsSignal From(const Corvane::SharedProtos::CombatV2::GetCombatRewardsV2OutProto& reply,
                                              Corvane::SharedProtos::Tutorial::Tutorial tutorial);

    std::shared_ptr<const CombatRewards> Rewards; ///< Never empty.
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult CombatResult{};
    bool DidReceiveRewards = false;
    std::optional<DateTime> NextRaidStartTime; ///< UTC; only when the raid goes on.
    Corvane::SharedProtos::Tutorial::Tutorial CombatTutorial{};
};

/// The server refused the rewards of a fight.
struct CombatDidNotReceiveRewardsSignal {
    static CombatDidNotReceiveRewardsSignal
    From(const Corvane::SharedProtos::CombatV2::GetCombatRewardsV2OutProto& reply);

    Corvane::SharedProtos::CombatV2::GetCombatRewardsV2OutProto_Result Result{};
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult CombatResult{};
    std::optional<DateTime> NextRaidStartTime;
};

/// The emotes of a raid fight moved on. The list is the combat manager's own, and changes with it.
struct CombatEmoteLogDidUpdateSignal {
    const std::vector<EmoteLogEntry>& EmoteLog;
};

/// The session took the log entries of a new combat message. The lists are the session's own.
struct CombatSessionDidLogSignal {
    const std::vector<CombatSessionLog>& Logs;
    const std::vector<CombatSessionLog>& SharedLogs;
};

struct CombatIdleCamEnabledStateDidChangeSignal {
    bool IsEnabled = false;
};

struct CombatNPCDidPickMoveSignal {
    Corvane::SharedProtos::CombatV2::CombatActionV2 CombatAction{};
    std::shared_ptr<const CombatCard> Card;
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
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatState CurrentState{};
    Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatState PreviousState{};
};

/// A combatant joined the scene; its model is still loading.
struct CombatantDidSpawnSignal {
    /// Whether its player is the enemy's; false without a combatant.
    bool IsNpc() const;
    /// Its player's robot in the session; null without a combatant.
    const CombatSessionCharacter* Character() const;

    Ref<ICombatant> Combatant;
};

} // namespace Tavro

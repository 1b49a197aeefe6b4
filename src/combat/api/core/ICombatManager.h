#pragma once

#include "combat/api/service/CombatServiceResultsFwd.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/emote/EmoteFwd.h"
#include "protocol/tutorial/TutorialRpcFwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class EmoteLogEntry;
class ICombatContext;

/// Drives one fight at a time from the client's side: starts it, sends the player's moves, asks the server to play the
/// enemy's moves and the upkeep steps when the combat state says so, polls raid fights, ends the fight and asks for the
/// rewards. The server decides every outcome. One player move is in flight at a time; a move that the server refuses
/// hands the turn back, announcing the player's turn again with `CombatSessionStateDidChangeSignal`.
class ICombatManager : public virtual Object {
public:
    virtual Protos::CombatV2::CombatV2Proto_CombatType CombatType() const = 0;
    /// 0 outside a raid or while no turn runs.
    virtual float RemainingRaidTurnTimeSeconds() const = 0;
    virtual const std::vector<EmoteLogEntry>& EmoteLog() const = 0;
    /// None before the first start.
    virtual Ref<ICombatContext> Context() const = 0;
    virtual void
    StartTutorialCombat(Ref<ICombatContext> context,
                        CombatCallback<Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status> resultCallback) = 0;
    /// A failure that names a stale combat leaves it and tries once more, when a retry is allowed.
    virtual void StartCombat(Ref<ICombatContext> context, bool canAttemptRetry,
                             CombatCallback<StartCombatResult> resultCallback) = 0;
    /// Asks for what happened since the cursors. The callback is not called.
    virtual void GetCombat(CombatCallback<GetCombatResult> resultCallback) = 0;
    virtual void UseCard(CombatCallback<PickMoveCombatResult> resultCallback) = 0;
    virtual void UseUltimate(CombatCallback<PickMoveCombatResult> resultCallback) = 0;
    /// Discards the card in hand for energy.
    virtual void Recharge(CombatCallback<PickMoveCombatResult> resultCallback) = 0;
    virtual void PickMoveForNPC(CombatCallback<PickMoveCombatResult> resultCallback) = 0;
    virtual void ProcessUpkeep(CombatCallback<ProcessUpkeepResult> resultCallback) = 0;
    /// Raid fights only.
    virtual void SendEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename,
                           CombatCallback<SendCombatEmoteResult> resultCallback) = 0;
    /// No id means the current session's combat.
    virtual void LeaveCombat(const std::optional<std::string>& combatId,
                             CombatCallback<LeaveCombatResult> resultCallback) = 0;
    /// Asks for the rewards; the session ends when they come.
    virtual void EndCombat(CombatCallback<Protos::CombatV2::GetCombatRewardsV2OutProto> resultCallback) = 0;
    /// The tutorial ends the fight itself after the enemy's last move.
    virtual void WaitForFinalFtueMove() = 0;
};

} // namespace Tavro

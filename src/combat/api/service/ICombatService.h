#pragma once

#include "combat/api/service/CombatServiceResultsFwd.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/emote/EmoteFwd.h"
#include "protocol/emote/EmoteRpcFwd.h"
#include "protocol/tutorial/TutorialFwd.h"
#include "protocol/tutorial/TutorialRpcFwd.h"

#include <optional>
#include <string>

namespace Tavro {

class ICombatContext;

/// The combat requests, one to each operation. It keeps nothing between calls: the caller passes the combat and its
/// three log cursors (the player's log, the shared log, the shared emote log) every time.
class ICombatService : public virtual Object {
public:
    virtual void StartTutorialCombat(CombatCallback<Protos::Tutorial::TutorialJoinNpcCombatV2OutProto> resultCallback,
                                     Protos::Tutorial::Tutorial tutorial) = 0;
    /// Sends the join request that the context builds.
    virtual void StartCombat(const ICombatContext& context, CombatCallback<StartCombatResult> resultCallback) = 0;
    virtual void GetCombat(const std::string& combatId, int64_t lastLogEntryId, int64_t lastSharedLogEntryId,
                           int64_t lastEmoteLogEntryId,
                           CombatCallback<Protos::CombatV2::GetCombatV2OutProto> resultCallback) = 0;
    /// The enemy's move is the server's to choose; the action counts only for the player's.
    virtual void PickMove(const std::string& combatId, bool isNpc,
                          std::optional<Protos::CombatV2::CombatActionV2> action, int64_t lastLogEntryId,
                          int64_t lastSharedLogEntryId, int64_t lastEmoteLogEntryId,
                          CombatCallback<Protos::CombatV2::PickCombatMoveV2OutProto> resultCallback) = 0;
    /// The card is the one in hand; the server knows it, so it is not sent.
    virtual void ProcessUpkeep(const std::string& combatId, bool isNpc, const Protos::CombatV2::CombatCardV2Proto* card,
                               int64_t lastLogEntryId, int64_t lastSharedLogEntryId, int64_t lastEmoteLogEntryId,
                               CombatCallback<Protos::CombatV2::ProcessCombatUpkeepV2OutProto> resultCallback) = 0;
    /// An empty id is refused, with no callback.
    virtual void LeaveCombat(const std::string& combatId, CombatCallback<LeaveCombatResult> resultCallback) = 0;
    /// Travels with a request for the details of the fight's region. The reward signals fire before the callback.
    /// An absent request is refused, with no callback.
    virtual void TryGetRewards(const Protos::CombatV2::GetCombatRewardsV2Proto* combatRewardsV2Proto,
                               CombatCallback<Protos::CombatV2::GetCombatRewardsV2OutProto> resultCallback) = 0;
    /// An empty receiver sends the emote to everyone.
    virtual void SendEmote(const std::string& combatId, Protos::Emote::EmoteType emote, int64_t lastLogEntryId,
                           const std::string& receiverCodename, int64_t lastSharedLogEntryId,
                           int64_t lastEmoteLogEntryId,
                           CombatCallback<Protos::Emote::SendRaidEmoteOutProto> resultCallback) = 0;
};

} // namespace Tavro

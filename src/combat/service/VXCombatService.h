#pragma once

#include "combat/api/service/ICombatService.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IRPCManager;
class SignalBus;

/// The one part of the client that talks to the server about card combat: one request to each operation, with the
/// reply handed back as it came or as its result record. The rewards always travel with the details of the fight's
/// region.
class VXCombatService final : public ICombatService {
public:
    static void Describe(TypeBuilder<VXCombatService>& type);

    void StartTutorialCombat(CombatCallback<Protos::Tutorial::TutorialJoinNpcCombatV2OutProto> resultCallback,
                             Protos::Tutorial::Tutorial tutorial) override;
    void StartCombat(const ICombatContext& context, CombatCallback<StartCombatResult> resultCallback) override;
    void GetCombat(const std::string& combatId, int64_t lastLogEntryId, int64_t lastSharedLogEntryId,
                   int64_t lastEmoteLogEntryId,
                   CombatCallback<Protos::CombatV2::GetCombatV2OutProto> resultCallback) override;
    void PickMove(const std::string& combatId, bool isNpc, std::optional<Protos::CombatV2::CombatActionV2> action,
                  int64_t lastLogEntryId, int64_t lastSharedLogEntryId, int64_t lastEmoteLogEntryId,
                  CombatCallback<Protos::CombatV2::PickCombatMoveV2OutProto> resultCallback) override;
    void ProcessUpkeep(const std::string& combatId, bool isNpc, const Protos::CombatV2::CombatCardV2Proto* card,
                       int64_t lastLogEntryId, int64_t lastSharedLogEntryId, int64_t lastEmoteLogEntryId,
                       CombatCallback<Protos::CombatV2::ProcessCombatUpkeepV2OutProto> resultCallback) override;
    void LeaveCombat(const std::string& combatId, CombatCallback<LeaveCombatResult> resultCallback) override;
    void TryGetRewards(const Protos::CombatV2::GetCombatRewardsV2Proto* combatRewardsV2Proto,
                       CombatCallback<Protos::CombatV2::GetCombatRewardsV2OutProto> resultCallback) override;
    void SendEmote(const std::string& combatId, Protos::Emote::EmoteType emote, int64_t lastLogEntryId,
                   const std::string& receiverCodename, int64_t lastSharedLogEntryId, int64_t lastEmoteLogEntryId,
                   CombatCallback<Protos::Emote::SendRaidEmoteOutProto> resultCallback) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro

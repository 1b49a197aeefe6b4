/*
 * Implements ICombatManager for tests without running a fight: calls of interest are recorded in
 * public fields, and the rest do nothing. No method calls its callback, so an operation stays
 * unanswered unless the test invokes a recorded start itself.
 */
#pragma once

#include "combat/api/core/ICombatManager.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/emotes/EmoteLogEntry.h"

namespace Tavro {

/// The playback under test asks only for the fight's kind and the recharge move of a won fight; the emote picker sends
/// its emotes here, and the pre-combat screen its starts, whose answers a test gives.
class RecordingCombatManager final : public ICombatManager {
public:
    Protos::CombatV2::CombatV2Proto_CombatType CombatType() const override
    {
        return Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_STANDARD;
    }
    float RemainingRaidTurnTimeSeconds() const override { return remainingRaidTurnSeconds; }
    const std::vector<EmoteLogEntry>& EmoteLog() const override { return m_emotes; }
    // Null even after a start, so code under test must get its context elsewhere, for instance
    // from the container.
    Ref<ICombatContext> Context() const override { return nullptr; }
    void StartTutorialCombat(Ref<ICombatContext>,
                             CombatCallback<Protos::Tutorial::TutorialJoinNpcCombatV2OutProto_Status>) override
    {
    }
    void StartCombat(Ref<ICombatContext>, bool, CombatCallback<StartCombatResult> callback) override
    {
        // Keeps only the callback; the context and the flag are dropped. The test decides when and
        // with which result to call it.
        starts.push_back(std::move(callback));
    }
    void GetCombat(CombatCallback<GetCombatResult>) override {}
    void UseCard(CombatCallback<PickMoveCombatResult>) override {}
    void UseUltimate(CombatCallback<PickMoveCombatResult>) override {}
    // Counted but not answered.
    void Recharge(CombatCallback<PickMoveCombatResult>) override { ++recharges; }
    void PickMoveForNPC(CombatCallback<PickMoveCombatResult>) override {}
    void ProcessUpkeep(CombatCallback<ProcessUpkeepResult>) override {}
    void SendEmote(Protos::Emote::EmoteType emote, const std::string&, CombatCallback<SendCombatEmoteResult>) override
    {
        sentEmotes.push_back(emote);
    }
    void LeaveCombat(const std::optional<std::string>&, CombatCallback<LeaveCombatResult>) override {}
    void EndCombat(CombatCallback<Protos::CombatV2::GetCombatRewardsV2OutProto>) override {}
    void WaitForFinalFtueMove() override {}

    int recharges = 0;
    // In order of the calls. Answered entries are not removed, so the size is the number of starts
    // so far.
    std::vector<CombatCallback<StartCombatResult>> starts;
    std::vector<Protos::Emote::EmoteType> sentEmotes;
    float remainingRaidTurnSeconds = 0;

private:
    // Stays empty; EmoteLog needs a lasting object to return by reference.
    std::vector<EmoteLogEntry> m_emotes;
};

} // namespace Tavro

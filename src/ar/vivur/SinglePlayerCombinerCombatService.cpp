/*
 * Runs a fight in memory and answers in the server's message types. Starting creates the healths
 * in m_combatData and the messages of both fighters; an update lowers the opponent's health by the
 * predicted attacks, copies the healths into those messages and sends the opponent back. Since a
 * reply is built from m_opponent and not from the working healths, WriteHealths has to run between
 * a change of health and CombatMessage. The log counter runs on across starts until LeaveCombat.
 */
#include "ar/vivur/SinglePlayerCombinerCombatService.h"

#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "core/api/util/TimeUtility.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <vector>

namespace Tavro {

using namespace Protos::Vivur;
using Action = VivurCombatAction;

namespace {

constexpr int32_t MAX_HEALTH = 100;
constexpr int32_t ATTACK = 5;
constexpr int64_t FIGHT_MS = 15 * 60 * 1000;
constexpr int32_t PLAYER_INDEX = 0;
// UpdateCombat takes an attack as aimed at the vivur only when its target has this index, so it
// must differ from the player's.
constexpr int32_t VIVUR_INDEX = -1;

// Overwrites just these two entries, keyed by the stat's number, so the attack stat that Fighter
// adds survives each later WriteHealths.
void SetStats(VivurCombatPlayerProto& player, int32_t health, int32_t maxHealth)
{
    auto& stats = player.Character.Mutable().CombatStats;
    stats[int32_t(VivurCombatStat::VIVUR_COMBAT_STAT_CURRENT_HEALTH)] = health;
    stats[int32_t(VivurCombatStat::VIVUR_COMBAT_STAT_MAX_HEALTH)] = maxHealth;
}

VivurCombatPlayerProto Fighter(int32_t index, Protos::Common::Character character, const char* name,
                               Protos::Common::Alignment alignment)
{
    VivurCombatPlayerProto player{.PlayerIndex = index};
    auto& display = player.Character.Mutable().CombatCharacterDisplay.Mutable();
    display.Character = character;
    display.DisplayName = name;
    display.Alignment = alignment;
    SetStats(player, MAX_HEALTH, MAX_HEALTH);
    player.Character->CombatStats[int32_t(VivurCombatStat::VIVUR_COMBAT_STAT_ATTACK)] = ATTACK;
    return player;
}

// One clock reading serves all three times, so the damage falls exactly at the start. With a start
// of 1000 and a length of 250, the damage is due at 1000 and the end is 1250.
VivurCombatActionProto AttackAction(int32_t damage, int64_t lengthMs)
{
    const int64_t now = TimeUtility::UnixTimeNowMS();
    VivurCombatActionProto action{.ActionStartMs = now};
    action.SetAttack(
        {.Target = VivurCombatTargetProto{}, .AttackDamageMs = now, .AttackEndMs = now + lengthMs, .Damage = damage});
    return action;
}

VivurCombatLogEntryProto Join(int32_t logIndex, const VivurCombatPlayerProto& player, int64_t atMs)
{
    VivurCombatActionProto action{.CombatAction = Action::VIVUR_COMBAT_ACTION_JOIN, .ActionStartMs = atMs};
    action.SetJoin({.Player = player});
    return {.LogIndex = logIndex, .PlayerIndex = player.PlayerIndex, .CombatAction = std::move(action)};
}

} // namespace

// The upper bound is raised to at least 0 because std::clamp is undefined when its bounds cross.
// With a maximum of 100, 130 becomes 100 and -5 becomes 0; with a negative maximum every health
// becomes 0.
void SinglePlayerCombinerCombatData::MockCharacter::SetHealth(int32_t health)
{
    m_health = std::clamp(health, 0, std::max(m_maxHealth, 0));
}

// Health is clamped again after the change, so lowering the maximum can cut it, but raising the
// maximum does not heal: 80 of 100 becomes 50 of 50, and then 50 of 100.
int32_t SinglePlayerCombinerCombatData::MockCharacter::SetMaxHealth(int32_t maxHealth)
{
    m_maxHealth = maxHealth;
    SetHealth(m_health);
    return m_maxHealth;
}

SinglePlayerCombinerCombatData::SinglePlayerCombinerCombatData(int32_t playerMaxHealth, int32_t opponentMaxHealth,
                                                               int64_t startTime, int64_t endTime)
    : Player(playerMaxHealth)
    , Opponent(opponentMaxHealth)
    , StartTime(startTime)
    , EndTime(endTime)
{
}

// A name the source does not have changes nothing. The subtraction is done in 64 bits so that a
// large negative damage cannot overflow: 100 minus -2147483648 is 2147483748, cut to INT32_MAX and
// then by SetHealth to the maximum.
void SinglePlayerCombinerCombatData::ApplyDamageAction(const MockCharacter& source, MockCharacter& target,
                                                       const std::string& name)
{
    const auto found = source.DamagingActions().find(name);
    if (found != source.DamagingActions().end())
        target.SetHealth(
            static_cast<int32_t>(std::clamp<int64_t>(int64_t(target.Health()) - found->second, 0, INT32_MAX)));
}

void SinglePlayerCombinerCombatService::Describe(TypeBuilder<SinglePlayerCombinerCombatService>& type)
{
    type.NoMembers();
}

VivurCombatActionProto SinglePlayerCombinerCombatService::CreatePlayerAttackAction(int32_t damage)
{
    return AttackAction(damage, 2000);
}

VivurCombatActionProto SinglePlayerCombinerCombatService::CreateOpponentAttackAction(int32_t damage)
{
    return AttackAction(damage, 250);
}

// Needs m_combatData to be set, which both callers see to first. The log is left empty here;
// StartCombat adds the joins itself.
VivurCombatProto SinglePlayerCombinerCombatService::CombatMessage(const CombinerCombatContext& context,
                                                                  int64_t now) const
{
    VivurCombatProto combat{.CombatId = context.CombatID,
                            .VivurId = context.VivurID,
                            .CombatStartMs = m_combatData->StartTime,
                            .CombatEndMs = m_combatData->EndTime};
    combat.Opponent = m_opponent;
    combat.CombatState = VivurCombatState::VIVUR_COMBAT_STATE_ACTIVE;
    combat.ServerMs = now;
    combat.CombatResult = VivurCombatResult::VIVUR_COMBAT_RESULT_UNSET;
    combat.CombatType = VivurCombatType::VIVUR_COMBAT_TYPE_DEBUG_STANDARD;
    return combat;
}

void SinglePlayerCombinerCombatService::StartCombat(const CombinerCombatContext& context,
                                                    Callback<void(const StartVivurCombatResult&)> callback)
{
    const int64_t now = TimeUtility::UnixTimeNowMS();
    // Replaces the data of an earlier fight, so both healths are full again.
    m_combatData.emplace(MAX_HEALTH, MAX_HEALTH, now, now + FIGHT_MS);
    m_player = Fighter(PLAYER_INDEX, Protos::Common::Character::CHARACTER_BRENNIC, "MockPlayerCharacter",
                       Protos::Common::Alignment::ALIGNMENT_LUMARI);
    m_player.SetHuman({});
    m_opponent = Fighter(VIVUR_INDEX, Protos::Common::Character::CHARACTER_VIVUR_EVIL_BRENNIC, "Gollomar",
                         Protos::Common::Alignment::ALIGNMENT_NOCTURI);
    m_opponent.SetAi({});
    VivurCombatProto combat = CombatMessage(context, now);
    // Incremented before use, so after a leave or in a new service the joins are numbered 1 and 2.
    combat.CombatLog.push_back(Join(++m_logCounter, m_player, now));
    // One millisecond later, so that the joins' times follow the order of their indexes.
    combat.CombatLog.push_back(Join(++m_logCounter, m_opponent, now + 1));
    StartVivurCombatOutProto reply{.Status = StartVivurCombatOutProto_Status::SUCCESS, .Combat = std::move(combat)};
    callback(StartVivurCombatResult(reply));
}

void SinglePlayerCombinerCombatService::UpdateCombat(const CombinerCombatContext& context, std::optional<int32_t>,
                                                     std::span<const VivurCombatPlayerAction> predictions,
                                                     std::span<const VivurCombatPlayerMovement>,
                                                     Callback<void(const UpdateVivurCombatResult&)> callback)
{
    // An update before any start still plays: it starts the fight's data.
    if (!m_combatData)
        m_combatData.emplace(MAX_HEALTH, MAX_HEALTH, 0, FIGHT_MS);
    // Sorted through pointers, so the caller's span keeps its order and no action is copied; equal
    // start times stay in the order given.
    std::vector<const VivurCombatPlayerAction*> ordered;
    for (const auto& prediction : predictions)
        ordered.push_back(&prediction);
    std::ranges::stable_sort(ordered, {}, [](const VivurCombatPlayerAction* action) { return action->StartTime; });
    auto& vivur = m_combatData->Opponent;
    for (const VivurCombatPlayerAction* action : ordered) {
        // Only attacks aimed at the vivur count. From a health of 100, damages of 60 and 50 leave
        // 40 and then 0, not -10.
        const VivurCombatTarget* target = action->AttackTarget();
        if (action->Type == Action::VIVUR_COMBAT_ACTION_ATTACK && target && target->PlayerIndex == VIVUR_INDEX)
            vivur.SetHealth(static_cast<int32_t>(
                std::clamp<int64_t>(int64_t(vivur.Health()) - action->AttackInfo->Damage, 0, INT32_MAX)));
    }
    // Without this step the reply would show the opponent's health from before the attacks.
    WriteHealths();
    UpdateVivurCombatOutProto reply{.Status = UpdateVivurCombatOutProto_Status::SUCCESS,
                                    .Combat = CombatMessage(context, TimeUtility::UnixTimeNowMS())};
    callback(UpdateVivurCombatResult(reply));
}

void SinglePlayerCombinerCombatService::WriteHealths()
{
    SetStats(m_player, m_combatData->Player.Health(), m_combatData->Player.MaxHealth());
    SetStats(m_opponent, m_combatData->Opponent.Health(), m_combatData->Opponent.MaxHealth());
}

// Restarts only the log numbering; the fight's data stays until the next start replaces it.
void SinglePlayerCombinerCombatService::LeaveCombat(const CombinerCombatContext&, const CombinerAnalytics&,
                                                    Callback<void(const LeaveVivurCombatResult&)> callback)
{
    m_logCounter = 0;
    callback(LeaveVivurCombatResult(LeaveVivurCombatOutProto_Status::SUCCESS));
}

void SinglePlayerCombinerCombatService::GetRewards(const CombinerCombatContext&, const CombinerAnalytics&,
                                                   Callback<void(const GetVivurCombatRewardsResult&)> callback)
{
    callback(GetVivurCombatRewardsResult(GetVivurCombatRewardsOutProto_Status::SUCCESS));
}

} // namespace Tavro

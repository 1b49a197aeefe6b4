#pragma once

#include "ar/api/vivur/ICombinerCombatService.h"
#include "protocol/Protos.h"
#include "protocol/vivur/Vivur.h"

#include <map>
#include <string>

namespace Tavro {

/// The two fighters of a fight played without the server, and their healths.
class SinglePlayerCombinerCombatData {
public:
    class MockCharacter {
    public:
        explicit MockCharacter(int32_t maxHealth)
            : m_maxHealth(maxHealth)
            , m_health(maxHealth)
        {
        }
        int32_t Health() const { return m_health; }
        /// Kept within 0 and the maximum.
        void SetHealth(int32_t health);
        int32_t MaxHealth() const { return m_maxHealth; }
        int32_t SetMaxHealth(int32_t maxHealth);
        void AddDamagingAction(const std::string& name, int32_t damage) { m_damagingActions[name] = damage; }
        const std::map<std::string, int32_t>& DamagingActions() const { return m_damagingActions; }

    private:
        int32_t m_maxHealth;
        int32_t m_health;
        std::map<std::string, int32_t> m_damagingActions;
    };

    SinglePlayerCombinerCombatData(int32_t playerMaxHealth, int32_t opponentMaxHealth, int64_t startTime,
                                   int64_t endTime);

    void AddPlayerAction(const std::string& name, int32_t damage) { Player.AddDamagingAction(name, damage); }
    void AddOpponentAction(const std::string& name, int32_t damage) { Opponent.AddDamagingAction(name, damage); }
    /// Lowers the target's health by what the source's named action does.
    static void ApplyDamageAction(const MockCharacter& source, MockCharacter& target, const std::string& name);

    MockCharacter Player;
    MockCharacter Opponent;
    int64_t StartTime;
    int64_t EndTime;
};

/// Plays a vivur fight without the server: one player and the vivur, whose health the player's attacks lower; the
/// fight stays active and undecided. It answers at once, before each call returns.
class SinglePlayerCombinerCombatService final : public ICombinerCombatService {
public:
    static void Describe(TypeBuilder<SinglePlayerCombinerCombatService>& type);

    void StartCombat(const CombinerCombatContext& context,
                     Callback<void(const StartVivurCombatResult&)> callback) override;
    void LeaveCombat(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                     Callback<void(const LeaveVivurCombatResult&)> callback) override;
    void UpdateCombat(const CombinerCombatContext& context, std::optional<int32_t> lastCombatLogIndex,
                      std::span<const VivurCombatPlayerAction> predictions,
                      std::span<const VivurCombatPlayerMovement> movements,
                      Callback<void(const UpdateVivurCombatResult&)> callback) override;
    void GetRewards(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                    Callback<void(const GetVivurCombatRewardsResult&)> callback) override;

    static Protos::Vivur::VivurCombatActionProto CreatePlayerAttackAction(int32_t damage);
    static Protos::Vivur::VivurCombatActionProto CreateOpponentAttackAction(int32_t damage);

private:
    Protos::Vivur::VivurCombatProto CombatMessage(const CombinerCombatContext& context, int64_t now) const;
    void WriteHealths();

    std::optional<SinglePlayerCombinerCombatData> m_combatData;
    int32_t m_logCounter = 0;
    Protos::Vivur::VivurCombatPlayerProto m_player;
    Protos::Vivur::VivurCombatPlayerProto m_opponent;
};

} // namespace Tavro

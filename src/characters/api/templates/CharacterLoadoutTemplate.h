#pragma once

#include "inventory/api/costs/Cost.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// What a character's loadout can hold. A level is the character's, on its progression track.
struct CharacterLoadoutTemplate {
    static constexpr int32_t DEFAULT_MAX_HEALTH = 600;

    struct ModItemSlot {
        std::string TemplateID;
        Cost ActivationCost;
    };

    struct RankLevel {
        int32_t Level = 0; ///< The level that unlocks the rank.
        int32_t SupportedRank = 0;
    };

    CharacterLoadoutTemplate() = default;
    /// Throws OutOfRangeError when a slot has no activation cost.
    explicit CharacterLoadoutTemplate(const Protos::Settings::CharacterLoadoutTemplateProto& proto);

    /// A level outside the table reads the nearest entry.
    int32_t GetMaxHealth(int32_t level) const;
    int32_t GetMaxSupportedRank(int32_t level) const;
    /// Past the last rank, these two give the level itself.
    int32_t GetNextRankUnlockLevel(int32_t level) const;
    int32_t GetPreviousUnlockRankLevel(int32_t level) const;
    int32_t GetMaxRank() const { return RankLevels.empty() ? 0 : RankLevels.back().SupportedRank; }

    Protos::Common::Character Character{};
    std::vector<ModItemSlot> ModItemSlots;
    std::vector<RankLevel> RankLevels;
    std::vector<Protos::Common::CharacterUltimate> UltimateAbilities;
    std::vector<Protos::Settings::CharacterLoadoutLevelStatsTemplateProto> LevelStats;

private:
    /// The index of the first rank that the level has not reached.
    size_t NextRank(int32_t level) const;
};

} // namespace Tavro

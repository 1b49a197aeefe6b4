/*
 * Answers what a character's level gives: its health, its supported rank and the levels where
 * ranks change. The constructor copies the settings record into tables, and the three rank queries
 * all start from NextRank. They need RankLevels in ascending level order, which the record must
 * supply, as nothing here sorts it.
 */
#include "characters/api/templates/CharacterLoadoutTemplate.h"

namespace Tavro {

CharacterLoadoutTemplate::CharacterLoadoutTemplate(const Protos::Settings::CharacterLoadoutTemplateProto& proto)
    : Character(proto.Character)
    , UltimateAbilities(proto.CharacterUltimateAbility)
    , LevelStats(proto.LevelStats)
{
    // Slots and costs are parallel lists joined by index: the third slot takes the third cost, and
    // surplus costs are ignored.
    for (int64_t slot = 0; const std::string& templateId : proto.ModItemSlotTemplateId)
        ModItemSlots.push_back({templateId, Cost(At(proto.ModItemSlotActivationCost, slot++))});
    for (const auto& rank : proto.Rank)
        RankLevels.push_back({rank.Level, int32_t(rank.Rank)});
}

int32_t CharacterLoadoutTemplate::GetMaxHealth(int32_t level) const
{
    // Must come before the clamp, whose upper bound would be 0 on an empty table, below its lower
    // bound of 1.
    if (LevelStats.empty())
        return DEFAULT_MAX_HEALTH;
    // Levels count from 1: with 10 entries, level 0 reads index 0, level 4 index 3 and level 15
    // index 9.
    return LevelStats[std::clamp(level, 1, int32_t(LevelStats.size())) - 1].MaxHealth;
}

int32_t CharacterLoadoutTemplate::GetMaxSupportedRank(int32_t level) const
{
    const size_t next = NextRank(level);
    // With ranks at levels 5 and 10, level 7 gives index 1 and so the first rank, while level 3
    // has none and gives 0.
    return next == 0 ? 0 : RankLevels[next - 1].SupportedRank;
}

int32_t CharacterLoadoutTemplate::GetNextRankUnlockLevel(int32_t level) const
{
    const size_t next = NextRank(level);
    return next == RankLevels.size() ? level : RankLevels[next].Level;
}

int32_t CharacterLoadoutTemplate::GetPreviousUnlockRankLevel(int32_t level) const
{
    const size_t next = NextRank(level);
    // Tested first, so it also covers an empty table. With ranks at levels 5 and 10, level 12
    // gives 12, level 7 gives 5 and level 3 gives 0.
    if (next == RankLevels.size())
        return level;
    return next == 0 ? 0 : RankLevels[next - 1].Level;
}

size_t CharacterLoadoutTemplate::NextRank(int32_t level) const
{
    // The comparison is strict, so a rank counts as reached at its own level. When no rank is left
    // the result is the table's size, which callers must rule out before indexing with it.
    return std::ranges::find_if(RankLevels, [&](const RankLevel& rank) { return rank.Level > level; })
           - RankLevels.begin();
}

} // namespace Tavro

/*
 * Builds a ranking of the player and the player's friends for one configured statistic. A static
 * table links each statistic to its title and to a function that reads its value. Configuration
 * clears the old rows, records the player's own entry, then asks for the friends and next for
 * their details. The final reply adds the friends' entries, sorts all of them and creates the
 * cells. If the details cannot be had, the player's entry is shown alone, which relies on it
 * having been added first.
 */
#include "social/leaderboard/LeaderboardsViewController.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/PlayerPublicData.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/GetFriendDetailsResult.h"
#include "social/api/friends/IFriend.h"
#include "ui/kit/UITextView.h"

#include <algorithm>

namespace Tavro {
namespace {

using Self = LeaderboardsViewController;
using Stats = PlayerSocialStats;

/// The title and the value of each statistic; a statistic without a value counts 0.
struct StatEntry {
    PlayerStatsType type;
    const char* title;
    // Null marks a statistic that has a title but cannot be read. The table's lambdas capture
    // nothing, so they convert to this plain function pointer.
    int32_t (*value)(const Stats&);
};

// A new statistic needs a row here. Without one it has neither title nor value, and both lookups
// end in a warning.
const StatEntry STATS[] = {
    {PlayerStatsType::CombatWins, "Total Wins", [](const Stats& s) { return s.Combat.Wins; }},
    {PlayerStatsType::CombatLosses, "Total Losses", [](const Stats& s) { return s.Combat.Losses; }},
    {PlayerStatsType::GiftsSent, "Total Gifts Sent", [](const Stats& s) { return s.Social.GiftsSent; }},
    {PlayerStatsType::TotalTimesVisited, "Total Times Visted",
     [](const Stats& s) { return s.Exploration.TotalTimesVisited; }},
    {PlayerStatsType::TotalTimesClaimed, "Total Times Claimed",
     [](const Stats& s) { return s.Exploration.TotalTimesClaimed; }},
    {PlayerStatsType::TotalTimesFortified, "Total Times Fortified", nullptr},
    {PlayerStatsType::TotalUniqueRegionsClaimed, "Total Unique Regions Claimed",
     [](const Stats& s) { return s.Exploration.TotalUniqueRegionsClaimed; }},
    {PlayerStatsType::TotalUniqueRegionsFortified, "Total Unique Regions Fortified", nullptr},
    {PlayerStatsType::TotalTimesRevealed, "Regions Revealed",
     [](const Stats& s) { return s.Exploration.TotalTimesRevealed; }},
    {PlayerStatsType::TotalTinkrelsCollected, "Total Tinkrels",
     [](const Stats& s) { return s.Tinkrel.TotalCollected; }},
};

// The result points into the static table, so it stays valid for the whole run. It is null for a
// type without a row.
const StatEntry* EntryOf(PlayerStatsType type)
{
    const auto found = std::ranges::find(STATS, type, &StatEntry::type);
    return found == std::end(STATS) ? nullptr : &*found;
}

void WarnUnhandled(PlayerStatsType type)
{
    LogWarning("Player stats type {} is not handled.", Engine::EnumName(type));
}

} // namespace

void LeaderboardSettings::Describe(TypeBuilder<LeaderboardSettings>& type)
{
    type.Field<&LeaderboardSettings::StatsType>(Optional)
        .Field<&LeaderboardSettings::UsePlayerTestValue>(Optional)
        .Field<&LeaderboardSettings::PlayerTestValue>(Optional);
}

void LeaderboardCell::Describe(TypeBuilder<LeaderboardCell>& type)
{
    type.Field<&LeaderboardCell::m_background>(Optional)
        .Field<&LeaderboardCell::m_cellText>()
        .Field<&LeaderboardCell::m_valueText>()
        .Field<&LeaderboardCell::m_backgroundColorON>(Optional)
        .Field<&LeaderboardCell::m_backgroundColorOFF>(Optional);
}

// Rank 3, codename Ada and value 250 give "3. Ada" and "250"; in bold, each text is wrapped in its
// own pair of b tags.
void LeaderboardCell::SetCellText(int32_t rank, const std::string& codename, int32_t value, bool isBold)
{
    std::string rankText = std::to_string(rank) + ". " + codename;
    std::string valueText = std::to_string(value);
    if (isBold) {
        rankText = "<b>" + rankText + "</b>";
        valueText = "<b>" + valueText + "</b>";
    }
    m_cellText->SetText(std::move(rankText));
    m_valueText->SetText(std::move(valueText));
}

// A cell starts unhighlighted, so one call turns the highlight on and a second turns it off. The
// flag flips even when the optional background is absent, which keeps IsHighlighted correct.
void LeaderboardCell::ToggleBackgroundOpacity()
{
    m_backgroundColored = !m_backgroundColored;
    if (m_background)
        m_background->SetColor(m_backgroundColored ? m_backgroundColorON : m_backgroundColorOFF);
}

void LeaderboardsViewController::Describe(TypeBuilder<LeaderboardsViewController>& type)
{
    type.Field<&Self::m_lbCellPrefab>()
        .Field<&Self::m_lbCellContainer>()
        .Field<&Self::m_titleText>()
        .Field<&Self::m_leaderboardSettings>()
        .Field<&Self::m_lbCount>(Optional)
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_player);
}

std::optional<std::string> LeaderboardsViewController::TitleOf(PlayerStatsType type)
{
    const StatEntry* entry = EntryOf(type);
    return entry ? std::optional<std::string>(entry->title) : std::nullopt;
}

std::optional<int32_t> LeaderboardsViewController::StatOf(const std::optional<PlayerSocialStats>& stats,
                                                          PlayerStatsType type)
{
    const StatEntry* entry = EntryOf(type);
    // The type is checked before the statistics, so an unknown type yields none even for someone
    // without statistics. A known type with absent statistics yields 0, and therefore causes no
    // warning in ValueOf.
    if (!entry)
        return std::nullopt;
    if (!stats)
        return 0;
    // The fortified statistics have a title but no value: they count 0, with the warning.
    return entry->value ? std::optional(entry->value(*stats)) : std::nullopt;
}

int32_t LeaderboardsViewController::ValueOf(const std::optional<PlayerSocialStats>& stats, PlayerStatsType type)
{
    const std::optional<int32_t> value = StatOf(stats, type);
    if (!value)
        WarnUnhandled(type);
    return value.value_or(0);
}

void LeaderboardsViewController::ConfigureViews()
{
    m_playerStatsType = m_leaderboardSettings->StatsType;
    m_playerStats = m_inventory->PlayerSocialStats();
    m_lbPlayerInfo.clear();
    m_cells.clear();
    // Rows are found through the container rather than through the list of cells, so cells placed
    // there by other means are removed as well.
    for (const Ref<LeaderboardCell>& cell :
         m_lbCellContainer->GetSceneObject().GetComponentsInChildren<LeaderboardCell>())
        Destroy(Ref<Object>(&cell->GetSceneObject()));
    if (const auto title = TitleOf(m_playerStatsType))
        m_titleText->SetText(*title);
    else
        WarnUnhandled(m_playerStatsType);
    // The test value bypasses ValueOf, so a statistic that cannot be read gives no warning for the
    // player's own row.
    const int32_t own = m_leaderboardSettings->UsePlayerTestValue ? m_leaderboardSettings->PlayerTestValue
                                                                  : ValueOf(m_playerStats, m_playerStatsType);
    // The player's entry goes in before the request, so it is already at the front when the reply
    // is handled.
    m_lbPlayerInfo.push_back({.Codename = m_player->Codename(), .StatValue = own, .IsPlayer = true});
    m_socialService->GetFriendsList(true, {this, &Self::OnFriends});
}

void LeaderboardsViewController::OnFriends(const std::vector<std::shared_ptr<IFriend>>& friends)
{
    m_socialService->GetFriendDetails(friends, {this, &Self::OnFriendDetails});
}

void LeaderboardsViewController::OnFriendDetails(const GetFriendDetailsResult& result)
{
    // The player's row still appears after a failure, with rank 1 and without regard to the row
    // limit.
    if (result.Status != GetFriendDetailsResultStatus::Success) {
        GenerateLeaderboardCells(false);
        return;
    }
    m_friends = result.Friends;
    for (const std::shared_ptr<IFriend>& entry : m_friends) {
        const auto& data = entry->PublicData();
        // A friend without public data, or whose data holds no statistics, is still listed, with
        // the value 0.
        m_lbPlayerInfo.push_back({.Codename = entry->Codename(),
                                  .StatValue = ValueOf(data ? data->Stats : std::nullopt, m_playerStatsType),
                                  .IsPlayer = false});
    }
    GenerateLeaderboardCells(true);
}

// Expects sorted entries and may overwrite the last visible one. With 12 entries, a count of 10
// and the player at index 11, the player is copied to index 9 and the result is 12. A player
// already at index 4 stays there and the result is 5. Without a player entry the result is 0.
int32_t LeaderboardsViewController::PlacePlayerInTopN(std::vector<LeaderboardPlayerInfo>& entries, int32_t count)
{
    if (count <= 0 || std::ssize(entries) < count)
        return -1;
    const auto player = std::ranges::find_if(entries, &LeaderboardPlayerInfo::IsPlayer);
    const int32_t position = player == entries.end() ? -1 : int32_t(player - entries.begin());
    if (position >= 0 && position > count - 1)
        entries[size_t(count - 1)] = *player;
    return position + 1;
}

void LeaderboardsViewController::GenerateLeaderboardCells(bool withFriends)
{
    if (!withFriends) {
        AddCell(m_lbPlayerInfo.front(), 1);
        return;
    }
    // The sort is stable and the player was added first, so the player ranks above friends with an
    // equal value.
    std::ranges::stable_sort(m_lbPlayerInfo, std::greater<>(), &LeaderboardPlayerInfo::StatValue);
    // The limit shrinks to the list, because PlacePlayerInTopN refuses a count above its size.
    // With 4 entries and a limit of 10, 4 rows are drawn; a limit of 0 or less draws none.
    const int32_t count = std::min(m_lbCount, int32_t(m_lbPlayerInfo.size()));
    const int32_t playerRank = PlacePlayerInTopN(m_lbPlayerInfo, count);
    if (playerRank < 1 || std::ssize(m_lbPlayerInfo) < count)
        return;
    for (int32_t index = 0; index < count; ++index) {
        const LeaderboardPlayerInfo& entry = m_lbPlayerInfo[size_t(index)];
        // A player moved up into the last row keeps the true rank, so ten rows may be numbered 1
        // to 9 and then 12.
        AddCell(entry, entry.IsPlayer ? playerRank : index + 1);
    }
}

void LeaderboardsViewController::AddCell(const LeaderboardPlayerInfo& entry, int32_t rank)
{
    const Ref<LeaderboardCell> cell = Instantiate(m_lbCellPrefab, m_lbCellContainer);
    // The scale is set after parenting, so the row has a local scale of one whatever the prefab
    // carried.
    cell->GetTransform().SetLocalScale(Vector3::One());
    cell->GetSceneObject().SetActive(true);
    cell->SetCellText(rank, entry.Codename, entry.StatValue, entry.IsPlayer);
    if (entry.IsPlayer)
        cell->ToggleBackgroundOpacity();
    m_cells.push_back(cell);
}

} // namespace Tavro

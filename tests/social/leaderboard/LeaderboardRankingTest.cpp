/*
 * Checks the leaderboard's ranking and the statistics behind its rows through static functions of
 * the view controller, with no screen presented. Rows imitates the path of a list: it sorts the
 * entries, lets PlacePlayerInTopN bring the player into the visible part, and prints what would be
 * shown. The other test reads statistics by type, and tells a missing set of statistics from a
 * statistic that has no handling.
 */
#include "social/leaderboard/LeaderboardsViewController.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavro {
namespace {

using Info = LeaderboardsViewController::LeaderboardPlayerInfo;
using LeaderboardValueTest = Engine::EngineTest;

/// The rows shown as "rank name value", the player's entry first among the added ones.
std::vector<std::string> Rows(int32_t playerValue, std::vector<int32_t> friends, int32_t count)
{
    // The player goes in first, so the stable sort below leaves the player ahead of friends with
    // an equal value.
    std::vector<Info> entries{{.Codename = "me", .StatValue = playerValue, .IsPlayer = true}};
    for (size_t index = 0; index < friends.size(); ++index)
        entries.push_back({.Codename = std::string(1, char('A' + index)), .StatValue = friends[index]});
    // The sort has to be stable and descending: PlacePlayerInTopN receives entries already in rank
    // order.
    std::ranges::stable_sort(entries, std::greater<>(), &Info::StatValue);
    // A count beyond the number of entries is cut down, so the loop below stays inside the vector.
    const int32_t shown = std::min(count, int32_t(entries.size()));
    // The call may change the entries: a player below the cut is moved into the visible part, and
    // the returned rank is the true one.
    const int32_t rank = LeaderboardsViewController::PlacePlayerInTopN(entries, shown);
    std::vector<std::string> rows;
    if (rank < 1)
        return rows;
    for (int32_t index = 0; index < shown; ++index) {
        const Info& entry = entries[size_t(index)];
        // The player's row prints the returned rank, since its position can differ from it;
        // friends print their position.
        rows.push_back(std::to_string(entry.IsPlayer ? rank : index + 1) + " " + entry.Codename + " "
                       + std::to_string(entry.StatValue));
    }
    return rows;
}

TEST(LeaderboardRankingTest, ThePlayerKeepsATrueRankInViewAndTiesKeepTheOrderOfAddition)
{
    using Rows_ = std::vector<std::string>;
    EXPECT_EQ(Rows(12, {30, 12, 5}, 3), (Rows_{"1 A 30", "2 me 12", "3 B 12"}));
    // Sorted, the entries are A 30, me 12, B 12, C 5. One row is visible, so the player takes it
    // from A but keeps rank 2.
    EXPECT_EQ(Rows(12, {30, 12, 5}, 1), (Rows_{"2 me 12"}));
    // The player is fourth of four and replaces B in the second row, which therefore jumps from
    // rank 1 to rank 4.
    EXPECT_EQ(Rows(10, {50, 40, 30}, 2), (Rows_{"1 A 50", "4 me 10"}));
    EXPECT_EQ(Rows(10, {50, 40, 30}, 0), Rows_{});
    EXPECT_EQ(Rows(7, {}, 5), (Rows_{"1 me 7"}));
}

TEST_F(LeaderboardValueTest, EachStatisticHasItsTitleAndValueAndTheFortifiedOnesCountZeroWithAWarning)
{
    PlayerSocialStats stats;
    stats.Combat.Wins = 4;
    stats.Social.GiftsSent = 2;
    stats.Tinkrel.TotalCollected = 9;
    const std::optional<PlayerSocialStats> some = stats;
    EXPECT_EQ(LeaderboardsViewController::StatOf(some, PlayerStatsType::CombatWins), 4);
    EXPECT_EQ(LeaderboardsViewController::StatOf(some, PlayerStatsType::GiftsSent), 2);
    EXPECT_EQ(LeaderboardsViewController::StatOf(some, PlayerStatsType::TotalTinkrelsCollected), 9);
    // An unhandled statistic gives no value at all, unlike the 0 for absent statistics below.
    EXPECT_FALSE(LeaderboardsViewController::StatOf(some, PlayerStatsType::TotalTimesFortified));
    EXPECT_EQ(LeaderboardsViewController::StatOf(std::nullopt, PlayerStatsType::CombatWins), 0) << "no stats count 0";
    EXPECT_EQ(LeaderboardsViewController::TitleOf(PlayerStatsType::TotalTimesVisited), "Total Times Visted");
    EXPECT_EQ(LeaderboardsViewController::TitleOf(PlayerStatsType::TotalTimesFortified), "Total Times Fortified");
    // A number outside the handled types yields neither value nor title, instead of failing.
    EXPECT_FALSE(LeaderboardsViewController::StatOf(some, PlayerStatsType(7)));
    EXPECT_FALSE(LeaderboardsViewController::TitleOf(PlayerStatsType(7)));
    EXPECT_EQ(Engine::ParseEnum<PlayerStatsType>("TotalTinkrelsCollected"), PlayerStatsType::TotalTinkrelsCollected)
        << "content names the statistics above 127 too";

    // A row's value: the fortified ones count 0 and warn; absent statistics count 0 without a word.
    struct Case {
        std::optional<PlayerSocialStats> stats;
        PlayerStatsType type;
        int32_t value;
        const char* warning;
    };
    const Case cases[] = {
        {some, PlayerStatsType::CombatWins, 4, nullptr},
        {some, PlayerStatsType::TotalTimesFortified, 0, "Player stats type TotalTimesFortified is not handled."},
        {some, PlayerStatsType::TotalUniqueRegionsFortified, 0,
         "Player stats type TotalUniqueRegionsFortified is not handled."},
        {std::nullopt, PlayerStatsType::TotalTimesFortified, 0, nullptr},
        {std::nullopt, PlayerStatsType::CombatWins, 0, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(Engine::EnumName(test.type));
        EXPECT_EQ(LeaderboardsViewController::ValueOf(test.stats, test.type), test.value);
        // Taking the expected warning also removes it from the log, so the check below catches any
        // further message, and any message at all in the cases without a warning.
        if (test.warning)
            EXPECT_EQ(TakeLog(LogLevel::Warning, test.warning), 1);
        EXPECT_EQ(LogText(), "");
    }
}

} // namespace
} // namespace Tavro

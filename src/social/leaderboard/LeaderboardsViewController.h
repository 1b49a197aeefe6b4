#pragma once

#include "account/api/player/PlayerSocialStats.h"
#include "engine/math/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "ui/screens/UIViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Image;
class Transform;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IFriend;
class IInventory;
class IPlayerManager;
class ISocialService;
struct GetFriendDetailsResult;

/// The statistic that a leaderboard ranks.
enum class PlayerStatsType : int32_t {
    CombatWins = 0,
    CombatLosses = 1,
    GiftsSent = 100,
    TotalTimesVisited = 200,
    TotalTimesClaimed = 201,
    TotalTimesFortified = 202,
    TotalUniqueRegionsClaimed = 203,
    TotalUniqueRegionsFortified = 204,
    TotalTimesRevealed = 205,
    TotalTinkrelsCollected = 300,
};

// Its numbers run past the names found by default: without this, warnings showed digits and content could not
// name a statistic above 127.
constexpr int EnumMax(PlayerStatsType)
{
    return static_cast<int>(PlayerStatsType::TotalTinkrelsCollected);
}

/// Which statistic the friend leaderboard ranks, and a value that may stand in for the player's own.
class LeaderboardSettings final : public Asset {
public:
    static void Describe(TypeBuilder<LeaderboardSettings>& type);

    PlayerStatsType StatsType = PlayerStatsType::CombatWins;
    bool UsePlayerTestValue = false;
    int32_t PlayerTestValue = 0;
};

/// One row of the leaderboard.
class LeaderboardCell final : public Component {
public:
    static void Describe(TypeBuilder<LeaderboardCell>& type);

    void SetCellText(int32_t rank, const std::string& codename, int32_t value, bool isBold);
    void ToggleBackgroundOpacity();
    bool IsHighlighted() const { return m_backgroundColored; }

private:
    Ref<Engine::Image> m_background;
    Ref<Nerin::UITextView> m_cellText;
    Ref<Nerin::UITextView> m_valueText;
    Color m_backgroundColorON{0.21f, 0.82f, 0.73f, 0.35f};
    Color m_backgroundColorOFF{0, 0, 0, 0};
    bool m_backgroundColored = false;
};

/// Ranks the player among the player's friends by one statistic, and keeps the player's own row in view with the
/// player's true rank.
class LeaderboardsViewController final : public UIViewController {
public:
    struct LeaderboardPlayerInfo {
        std::string Codename;
        int32_t StatValue = 0;
        bool IsPlayer = false;
    };

    static void Describe(TypeBuilder<LeaderboardsViewController>& type);

    /// Sorted by value, highest first; the player's true rank, or -1 when no row at all is to be shown.
    static int32_t PlacePlayerInTopN(std::vector<LeaderboardPlayerInfo>& entries, int32_t count);
    /// The statistic's value; none for a statistic without one. Absent statistics count 0.
    static std::optional<int32_t> StatOf(const std::optional<PlayerSocialStats>& stats, PlayerStatsType type);
    /// The value shown in a row: a statistic without one counts 0 and is warned about.
    static int32_t ValueOf(const std::optional<PlayerSocialStats>& stats, PlayerStatsType type);
    static std::optional<std::string> TitleOf(PlayerStatsType type);
    const std::vector<Ref<LeaderboardCell>>& Cells() const { return m_cells; }

protected:
    void ConfigureViews() override;

private:
    void OnFriends(const std::vector<std::shared_ptr<IFriend>>& friends);
    void OnFriendDetails(const GetFriendDetailsResult& result);
    void GenerateLeaderboardCells(bool withFriends);
    void AddCell(const LeaderboardPlayerInfo& entry, int32_t rank);

    Ref<LeaderboardCell> m_lbCellPrefab;
    Ref<Engine::Transform> m_lbCellContainer;
    Ref<Nerin::UITextView> m_titleText;
    Ref<LeaderboardSettings> m_leaderboardSettings;
    int32_t m_lbCount = 10;
    Ref<ISocialService> m_socialService;
    Ref<IInventory> m_inventory;
    Ref<IPlayerManager> m_player;
    std::vector<LeaderboardPlayerInfo> m_lbPlayerInfo;
    std::optional<PlayerSocialStats> m_playerStats;
    std::vector<std::shared_ptr<IFriend>> m_friends;
    PlayerStatsType m_playerStatsType = PlayerStatsType::CombatWins;
    std::vector<Ref<LeaderboardCell>> m_cells;
};

} // namespace Tavro

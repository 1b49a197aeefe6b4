#pragma once

#include "engine/object/Callback.h"
#include "engine/scene/Component.h"
#include "platform/social/core/ServiceLocator.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial {

namespace Internal {
class ILocalizationManager;
}
class AppInfoList;
class AppLinkManager;
class DynamicHeightController;
class GamePreviewListWidget;
class LocalizedText;
class PlayerProfileDetails;
struct AppInfo;
struct AppPlayerDetails;
struct ClientSettings;
struct FriendStatusDetails;

/// A profile's name, and the nickname the player gave it in quotes.
class NameDisplay final : public Component {
public:
    static void Describe(TypeBuilder<NameDisplay>& type);

    /// An empty nickname hides its line.
    void Initialize(const std::string& username, const std::string& nickname);

private:
    Ref<Nerin::UITextView> m_playerUsername;
    Ref<Nerin::UITextView> m_playerNickname;
};

/// A value under a localized label.
class SingleStatWidget final : public Component {
public:
    static void Describe(TypeBuilder<SingleStatWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator);
    void UpdateText(const std::string& value);

private:
    Ref<Nerin::UITextView> m_statValue;
    Ref<LocalizedText> m_statLabel;
};

/// Distance walked and the year the player joined.
class PlayerStatsWidget final : public Component {
public:
    static void Describe(TypeBuilder<PlayerStatsWidget>& type);

    /// Distance in kilometres, the sign-up in Unix ms.
    void Initialize(const ServiceLocator& serviceLocator, double distanceWalked, int64_t yearJoinedMs);
    /// Rewrites the values only.
    void UpdateWidget(double distanceWalked, int64_t yearJoinedMs);
    /// Whole kilometres, grouped in the current culture: "1,234 KM".
    std::string FormatStat(int64_t value) const;
    /// The year of the local date, in the current culture.
    std::string FormatYearMs(int64_t timeMs) const;

private:
    std::string Culture() const;

    Ref<SingleStatWidget> m_distanceWidget;
    Ref<SingleStatWidget> m_activeSinceWidget;
    Ref<Internal::ILocalizationManager> m_localizationManager;
};

/// One game's row: codename or title, level, last played, and a link to the game when one is possible.
class GameAchievementWidget final : public Component {
public:
    static void Describe(TypeBuilder<GameAchievementWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, const std::string& appKey, const Ref<Sprite>& image,
                    const std::string& titleKey, const std::string& codename, int level, int64_t lastPlayedMs,
                    bool showLastPlayed, bool isOnline, bool showCodename, bool appLinkDisabled,
                    Callback<void(const std::string&)> onClick);
    void OnClick();

    const std::string& AppKey() const { return m_appKey; }
    bool AppLinkDisabled() const { return m_appLinkDisabled; }

private:
    Ref<Image> m_gameImage;
    Ref<Nerin::UITextView> m_usernameText;
    Ref<LocalizedText> m_levelText;
    Ref<LocalizedText> m_lastPlayedText;
    Ref<SceneObject> m_switchAppIcon;
    Ref<Button> m_button;
    Ref<SceneObject> m_onlineStatusIndicator;

    std::string m_appKey;
    Callback<void(const std::string&)> m_onClick;
    bool m_appLinkDisabled = false;
};

/// One row for each game the profile plays.
class VeltrixAchievementsWidget final : public Component {
public:
    static void Describe(TypeBuilder<VeltrixAchievementsWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, const std::vector<AppPlayerDetails>& apps,
                    Ref<AppInfoList> appInfoList, const std::optional<FriendStatusDetails>& friendStatus,
                    Ref<AppLinkManager> appLinkManager, bool showLastPlayed, bool showCodeName, bool showOnlineStatus);
    void RefreshAchievementsList(const std::vector<AppPlayerDetails>& apps,
                                 const std::optional<FriendStatusDetails>& friendStatus);
    void CleanAchievementsList();

    void SetShowLastPlayed(bool show) { m_showLastPlayed = show; }
    void SetShowCodeName(bool show) { m_showCodeName = show; }
    void SetShowOnlineStatus(bool show) { m_showOnlineStatus = show; }
    const Ref<DynamicHeightController>& HeightController() const { return m_dynamicHeightController; }
    const std::vector<Ref<GameAchievementWidget>>& Rows() const { return m_gameAchievementList; }

private:
    Ref<GameAchievementWidget> m_gameAchievementWidgetPrefab;
    Ref<SceneObject> m_contentParent;
    Ref<Transform> m_parent;
    Ref<LocalizedText> m_title;
    Ref<DynamicHeightController> m_dynamicHeightController;

    std::vector<Ref<GameAchievementWidget>> m_gameAchievementList;
    ServiceLocator m_serviceLocator;
    Ref<AppLinkManager> m_appLinkManager;
    Ref<AppInfoList> m_appInfoList;
    bool m_showLastPlayed = false;
    bool m_showCodeName = false;
    bool m_showOnlineStatus = false;
};

/// The content blocks of a profile: statistics, a row per game, and the games still to discover.
class PlayerProfileWidgets final : public Component {
public:
    static void Describe(TypeBuilder<PlayerProfileWidgets>& type);

    void Initialize(const ServiceLocator& serviceLocator, Ref<DynamicHeightController> dynamicHeightController);
    void InitializePlayerStats(const PlayerProfileDetails& profile);
    void UpdatePlayerStatsWidget(const PlayerProfileDetails& profile);
    void InitializeGameAchievementsWidget(const std::vector<AppPlayerDetails>& apps, bool showLastPlayed,
                                          bool showCodeName, bool showOnlineStatus,
                                          const std::optional<FriendStatusDetails>& friendStatus);
    void UpdateGameAchievementsWidget(const std::vector<AppPlayerDetails>& apps, bool showLastPlayed, bool showCodeName,
                                      bool showOnlineStatus, const std::optional<FriendStatusDetails>& friendStatus);
    void InitializeGamePreviewWidget(const std::vector<AppInfo>& games);
    void UpdateGamePreviewListWidget(const std::vector<AppInfo>& games);

    /// The entries of games the catalogue knows and the server released, in their order; none without entries.
    std::vector<AppPlayerDetails> GetAchievementApps(const std::optional<std::vector<AppPlayerDetails>>& entries,
                                                     const ClientSettings& settings) const;
    /// The time given, or now when it is below 1.
    static int64_t GetYearJoinedMs(int64_t ms);

    const Ref<VeltrixAchievementsWidget>& AchievementsWidget() const { return m_achievementsWidget; }
    const Ref<GamePreviewListWidget>& PreviewListWidget() const { return m_gamePreviewListWidget; }

private:
    Ref<PlayerStatsWidget> m_playerStatsWidget;
    Ref<VeltrixAchievementsWidget> m_achievementsWidget;
    Ref<GamePreviewListWidget> m_gamePreviewListWidget;

    ServiceLocator m_serviceLocator;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<AppLinkManager> m_appLinkManager;
    Ref<AppInfoList> m_appInfoList;
};

} // namespace Veltrix::Platform::CrossGameSocial

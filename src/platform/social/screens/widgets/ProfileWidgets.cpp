/*
 * Fills the blocks of a player profile and refreshes them in place. PlayerProfileWidgets keeps the
 * services it looked up in Initialize and hands them to its child widgets, so Initialize has to
 * run before its other non-static methods. Each block then has an Initialize call for the first
 * fill and an Update call for later data, which reuses what the first one stored. Game rows are
 * the exception to reuse: a refresh destroys them and instantiates new ones from a prefab. A row
 * click travels from the row's stored callback to the app link manager.
 */
#include "platform/social/screens/widgets/ProfileWidgets.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/Button.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/FriendServices.h"
#include "platform/social/core/PlayerProfileDetails.h"
#include "platform/social/core/SocialUtil.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/AppLinkManager.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/widgets/GameInviteWidgets.h"
#include "ui/kit/UITextView.h"

#include <algorithm>
#include <cmath>

namespace Veltrix::Platform::CrossGameSocial {

void NameDisplay::Describe(TypeBuilder<NameDisplay>& type)
{
    type.Field<&NameDisplay::m_playerUsername>().Field<&NameDisplay::m_playerNickname>(Optional);
}

void NameDisplay::Initialize(const std::string& username, const std::string& nickname)
{
    if (m_playerUsername)
        m_playerUsername->SetText(username);
    if (!m_playerNickname)
        return;
    // The whole scene object is switched, not just the text, so an empty nickname leaves no pair
    // of quotes behind. A later call with a nickname turns it on again.
    m_playerNickname->GetSceneObject().SetActive(!nickname.empty());
    if (!nickname.empty())
        m_playerNickname->SetText("\"" + nickname + "\"");
}

void SingleStatWidget::Describe(TypeBuilder<SingleStatWidget>& type)
{
    type.Field<&SingleStatWidget::m_statValue>().Field<&SingleStatWidget::m_statLabel>();
}

void SingleStatWidget::Initialize(const ServiceLocator& serviceLocator)
{
    if (m_statLabel)
        m_statLabel->Initialize(serviceLocator);
}

void SingleStatWidget::UpdateText(const std::string& value)
{
    if (m_statValue)
        m_statValue->SetText(value);
}

void PlayerStatsWidget::Describe(TypeBuilder<PlayerStatsWidget>& type)
{
    type.Field<&PlayerStatsWidget::m_distanceWidget>().Field<&PlayerStatsWidget::m_activeSinceWidget>();
}

void PlayerStatsWidget::Initialize(const ServiceLocator& serviceLocator, double distanceWalked, int64_t yearJoinedMs)
{
    // Stored before the first UpdateWidget, because both formatters read the culture through it.
    m_localizationManager = serviceLocator.TryGet<Internal::ILocalizationManager>();
    m_distanceWidget->Initialize(serviceLocator);
    m_activeSinceWidget->Initialize(serviceLocator);
    UpdateWidget(distanceWalked, yearJoinedMs);
}

void PlayerStatsWidget::UpdateWidget(double distanceWalked, int64_t yearJoinedMs)
{
    // The fraction is cut off, not rounded, so 12.9 is shown as 12 and a distance counts only once
    // the full kilometre is walked.
    m_distanceWidget->UpdateText(FormatStat(int64_t(std::trunc(distanceWalked))));
    m_activeSinceWidget->UpdateText(FormatYearMs(yearJoinedMs));
}

std::string PlayerStatsWidget::Culture() const
{
    // Looked up again for every format instead of being cached, so a culture that changed is
    // picked up by the next UpdateWidget. Without a localization manager or a locale service the
    // formatters get an empty culture name instead of failing.
    const Ref<Internal::ILocaleService> locale =
        m_localizationManager ? m_localizationManager->LocaleService() : nullptr;
    return locale ? locale->CurrentCultureInfo() : std::string();
}

std::string PlayerStatsWidget::FormatStat(int64_t value) const
{
    return Internal::CultureInfoUtil::FormatBigLong(Culture(), value) + " KM";
}

std::string PlayerStatsWidget::FormatYearMs(int64_t timeMs) const
{
    return TimeUtil::MsToCulturalString(timeMs, "yyyy", Culture());
}

void GameAchievementWidget::Describe(TypeBuilder<GameAchievementWidget>& type)
{
    type.Field<&GameAchievementWidget::m_gameImage>()
        .Field<&GameAchievementWidget::m_usernameText>()
        .Field<&GameAchievementWidget::m_levelText>()
        .Field<&GameAchievementWidget::m_lastPlayedText>()
        .Field<&GameAchievementWidget::m_switchAppIcon>()
        .Field<&GameAchievementWidget::m_button>()
        .Field<&GameAchievementWidget::m_onlineStatusIndicator>()
        .Method<&GameAchievementWidget::OnClick>();
}

// Sets up one row completely; a refresh makes new rows instead of updating old ones. The row keeps
// only the app key, the link flag and the callback, and everything else goes straight to the child
// widgets.
void GameAchievementWidget::Initialize(const ServiceLocator& serviceLocator, const std::string& appKey,
                                       const Ref<Sprite>& image, const std::string& titleKey,
                                       const std::string& codename, int level, int64_t lastPlayedMs,
                                       bool showLastPlayed, bool isOnline, bool showCodename, bool appLinkDisabled,
                                       Callback<void(const std::string&)> onClick)
{
    m_appKey = appKey;
    m_levelText->Initialize(serviceLocator, {Text::FormatArgument(level)});
    if (m_gameImage)
        m_gameImage->SetSprite(image);
    m_onlineStatusIndicator->SetActive(isOnline);

    if (showCodename) {
        m_usernameText->SetText(codename);
    } else {
        // The title stands in when the codename is not to be shown. With no localization manager
        // the raw key is displayed, so the line still has text.
        const Ref<Internal::ILocalizationManager> localization =
            serviceLocator.TryGet<Internal::ILocalizationManager>();
        m_usernameText->SetText(localization ? localization->Localize(titleKey) : titleKey);
    }

    // Both branches matter: the object is set active or inactive explicitly, so the result does
    // not depend on the state the prefab was saved in.
    m_lastPlayedText->GetSceneObject().SetActive(showLastPlayed);
    if (showLastPlayed) {
        // A timestamp ahead of the local clock could give a negative count; the clamp turns -1
        // into 0, so it reads the same as a game played today.
        const int days = std::max(TimeFormatUtil::DaysAgo(lastPlayedMs), 0);
        // The days go along for texts that count them.
        m_lastPlayedText->InitializeWithKey(serviceLocator, TimeFormatUtil::KeyForDaysAgo(days), {days});
    }

    m_appLinkDisabled = appLinkDisabled;
    m_button->SetInteractable(!appLinkDisabled);
    m_switchAppIcon->SetActive(!appLinkDisabled);
    // A disabled link drops the callback altogether, so the row does not hold on to whatever the
    // callback captured.
    m_onClick = appLinkDisabled ? Callback<void(const std::string&)>() : std::move(onClick);
}

void GameAchievementWidget::OnClick()
{
    // Repeats the link check instead of relying on the button being non-interactable, since this
    // method is public and can be called directly. An empty callback is skipped.
    if (!m_appLinkDisabled && m_onClick)
        m_onClick(m_appKey);
}

void VeltrixAchievementsWidget::Describe(TypeBuilder<VeltrixAchievementsWidget>& type)
{
    type.Field<&VeltrixAchievementsWidget::m_gameAchievementWidgetPrefab>()
        .Field<&VeltrixAchievementsWidget::m_contentParent>()
        .Field<&VeltrixAchievementsWidget::m_parent>()
        .Field<&VeltrixAchievementsWidget::m_title>()
        .Field<&VeltrixAchievementsWidget::m_dynamicHeightController>();
}

void VeltrixAchievementsWidget::Initialize(const ServiceLocator& serviceLocator,
                                           const std::vector<AppPlayerDetails>& apps, Ref<AppInfoList> appInfoList,
                                           const std::optional<FriendStatusDetails>& friendStatus,
                                           Ref<AppLinkManager> appLinkManager, bool showLastPlayed, bool showCodeName,
                                           bool showOnlineStatus)
{
    // Everything a refresh needs is stored here, since RefreshAchievementsList receives only the
    // apps and the friend status. The assignments must therefore come before the call at the end.
    m_serviceLocator = serviceLocator;
    m_appInfoList = std::move(appInfoList);
    m_appLinkManager = std::move(appLinkManager);
    m_showLastPlayed = showLastPlayed;
    m_showCodeName = showCodeName;
    m_showOnlineStatus = showOnlineStatus;
    if (m_title)
        m_title->Initialize(serviceLocator);
    RefreshAchievementsList(apps, friendStatus);
}

void VeltrixAchievementsWidget::CleanAchievementsList()
{
    // Destroys the row's scene object, not just the component, so its visuals go too. The list is
    // cleared afterwards so that Rows() returns no destroyed entries.
    for (const Ref<GameAchievementWidget>& row : m_gameAchievementList) {
        if (row)
            Destroy(&row->GetSceneObject());
    }
    m_gameAchievementList.clear();
}

// Rebuilds the list from scratch with the show flags as they stand now. Calling it twice with the
// same apps gives the same rows, not duplicates, because the old ones are removed first.
void VeltrixAchievementsWidget::RefreshAchievementsList(const std::vector<AppPlayerDetails>& apps,
                                                        const std::optional<FriendStatusDetails>& friendStatus)
{
    CleanAchievementsList();
    if (apps.empty()) {
        // With no apps the whole content object is hidden, title area included if it sits beneath
        // it; the next non-empty refresh shows it again.
        m_contentParent->SetActive(false);
        return;
    }
    m_contentParent->SetActive(true);
    const std::string lastAppPlayed = friendStatus ? friendStatus->LastAppPlayed : std::string();
    // Needs all three: the flag, a friend status and an online friend. Without a status the list
    // is still built, just with no online mark.
    const bool isOnline = m_showOnlineStatus && friendStatus && friendStatus->IsOnline;
    for (const AppPlayerDetails& app : apps) {
        const AppInfo* info = m_appInfoList->GetInfoForApp(app.AppKey);
        if (!info)
            continue; // the achievement filter lets none through; a caller's own list may
        const Ref<GameAchievementWidget> row = Instantiate(m_gameAchievementWidgetPrefab, m_parent);
        // A local reference is captured by value, so the click callback keeps its own hold on the
        // link manager and does not read the member later.
        const Ref<AppLinkManager> links = m_appLinkManager;
        // The online mark goes only to rows whose key equals the last app played. With apps A and
        // B, an online friend and B played last, A gets false and B gets true.
        row->Initialize(m_serviceLocator, app.AppKey, info->GameImage, info->GameTitleKey, app.Codename, app.Level,
                        app.LastPlayed, m_showLastPlayed, isOnline && app.AppKey == lastAppPlayed, m_showCodeName,
                        !links->AppLinkEnabled(app.AppKey),
                        {this, [links](const std::string& appKey) { links->OnClickAppLink(appKey); }});
        m_gameAchievementList.push_back(row);
    }
    // Runs once after the loop, so the height is worked out from the finished set of rows and not
    // again for each one.
    m_dynamicHeightController->Rebuild();
}

void PlayerProfileWidgets::Describe(TypeBuilder<PlayerProfileWidgets>& type)
{
    type.Field<&PlayerProfileWidgets::m_playerStatsWidget>()
        .Field<&PlayerProfileWidgets::m_achievementsWidget>()
        .Field<&PlayerProfileWidgets::m_gamePreviewListWidget>();
}

void PlayerProfileWidgets::Initialize(const ServiceLocator& serviceLocator,
                                      Ref<DynamicHeightController> dynamicHeightController)
{
    m_serviceLocator = serviceLocator;
    m_dynamicHeightController = std::move(dynamicHeightController);
    // TryGet may find nothing. GetAchievementApps copes with a missing app list by returning no
    // entries, which in turn leads to an empty achievements list.
    m_appLinkManager = serviceLocator.TryGet<AppLinkManager>();
    m_appInfoList = serviceLocator.TryGet<AppInfoList>();
}

void PlayerProfileWidgets::InitializePlayerStats(const PlayerProfileDetails& profile)
{
    m_playerStatsWidget->Initialize(m_serviceLocator, profile.DistanceWalked(),
                                    GetYearJoinedMs(profile.YearJoinedMs()));
}

void PlayerProfileWidgets::UpdatePlayerStatsWidget(const PlayerProfileDetails& profile)
{
    m_playerStatsWidget->UpdateWidget(profile.DistanceWalked(), GetYearJoinedMs(profile.YearJoinedMs()));
}

void PlayerProfileWidgets::InitializeGameAchievementsWidget(const std::vector<AppPlayerDetails>& apps,
                                                            bool showLastPlayed, bool showCodeName,
                                                            bool showOnlineStatus,
                                                            const std::optional<FriendStatusDetails>& friendStatus)
{
    // The parent controller is attached before the list is filled, so it is already listening when
    // the fill triggers a rebuild. The Update method does not attach again.
    m_dynamicHeightController->ListenToChild(m_achievementsWidget->HeightController());
    m_achievementsWidget->Initialize(m_serviceLocator, apps, m_appInfoList, friendStatus, m_appLinkManager,
                                     showLastPlayed, showCodeName, showOnlineStatus);
}

void PlayerProfileWidgets::UpdateGameAchievementsWidget(const std::vector<AppPlayerDetails>& apps, bool showLastPlayed,
                                                        bool showCodeName, bool showOnlineStatus,
                                                        const std::optional<FriendStatusDetails>& friendStatus)
{
    // The flags have to be set before the refresh, because rows read them only while they are
    // being created.
    m_achievementsWidget->SetShowLastPlayed(showLastPlayed);
    m_achievementsWidget->SetShowCodeName(showCodeName);
    m_achievementsWidget->SetShowOnlineStatus(showOnlineStatus);
    m_achievementsWidget->RefreshAchievementsList(apps, friendStatus);
}

void PlayerProfileWidgets::InitializeGamePreviewWidget(const std::vector<AppInfo>& games)
{
    m_dynamicHeightController->ListenToChild(m_gamePreviewListWidget->HeightController());
    m_gamePreviewListWidget->Initialize(m_serviceLocator, games);
}

void PlayerProfileWidgets::UpdateGamePreviewListWidget(const std::vector<AppInfo>& games)
{
    m_gamePreviewListWidget->RefreshGamePreviewList(games);
}

// Filters without reordering. Given entries A, B and C, with B listed as unreleased and C unknown
// to the app list, only A is returned.
std::vector<AppPlayerDetails>
PlayerProfileWidgets::GetAchievementApps(const std::optional<std::vector<AppPlayerDetails>>& entries,
                                         const ClientSettings& settings) const
{
    std::vector<AppPlayerDetails> apps;
    if (!entries)
        return apps;
    for (const AppPlayerDetails& entry : *entries) {
        if (m_appInfoList && m_appInfoList->GetInfoForApp(entry.AppKey)
            && std::ranges::find(settings.UnreleasedAppKeys, entry.AppKey) == settings.UnreleasedAppKeys.end())
            apps.push_back(entry);
    }
    return apps;
}

int64_t PlayerProfileWidgets::GetYearJoinedMs(int64_t ms)
{
    // A missing join time, such as 0, becomes the current time, so the stat shows this year
    // instead of 1970. A value of 1 or more passes through unchanged.
    return ms < 1 ? TimeUtil::GetMsSinceEpoch() : ms;
}

} // namespace Veltrix::Platform::CrossGameSocial

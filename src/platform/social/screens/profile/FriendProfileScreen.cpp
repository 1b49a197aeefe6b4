/*
 * Runs the screen that shows a friend's profile inside the host game. Initialize registers a new
 * set of services in a locator and starts the first fetch; GetProfile gathers the friend's
 * profile, the player's own profile, the client settings and the friend status, and hands them to
 * Draw together. Draw sets up the widgets on the first pass and refreshes most of them on later
 * ones, which the settings dialog triggers through UpdateProfile. Input is off and the canvas
 * transparent from the start of a fetch until Draw's layout rebuild completes. A failed fetch goes
 * to OnFetchFailed instead, which shows an error and informs the host.
 */
#include "platform/social/screens/profile/FriendProfileScreen.h"
#include "platform/social/screens/profile/ProfileRules.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/ISocialService.h"
#include "platform/social/core/ProfileServices.h"
#include "platform/social/core/SocialException.h"
#include "platform/social/core/SocialServiceFactories.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/AppLinkManager.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/profile/FriendProfileSettings.h"
#include "platform/social/screens/widgets/GameInviteWidgets.h"
#include "platform/social/screens/widgets/ProfileWidgets.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

namespace {

using ProfileRules::Contains;
using ProfileRules::IsDisabled;

// A missing list counts as a list without the app, so callers need not test the optional
// themselves.
bool HasEntry(const std::optional<std::vector<AppPlayerDetails>>& entries, const std::string& appKey)
{
    return entries && std::ranges::any_of(*entries, [&](const auto& entry) { return entry.AppKey == appKey; });
}

} // namespace

// Registers the fields that come from outside the code here. Values that Initialize sets itself,
// such as the locator, the friend id and the host callbacks, are left out.
void FriendVeltrixProfileGuiController::Describe(TypeBuilder<FriendVeltrixProfileGuiController>& type)
{
    using Self = FriendVeltrixProfileGuiController;
    type.Field<&Self::m_appInfoList>()
        .Field<&Self::m_appLinkManager>()
        .Field<&Self::m_crossGameSocialServiceFactory>(Optional)
        .Field<&Self::m_socialServiceFactory>(Optional)
        .Field<&Self::m_localizationManager>()
        .Field<&Self::m_errorControllerManager>()
        .Field<&Self::m_parentInputEventService>()
        .Field<&Self::m_modalParent>()
        .Field<&Self::m_canvasGroup>()
        .Field<&Self::m_playerProfileWidgets>()
        .Field<&Self::m_dynamicHeightController>()
        .Field<&Self::m_friendNameWidget>()
        .Field<&Self::m_sendGameInviteWidget>()
        .Field<&Self::m_friendProfileSettingPrefab>()
        .Method<&Self::OpenSettings>();
}

// Order matters throughout: callbacks and ids are stored first, then the services are created and
// registered, then initialized, and only then does the first fetch start.
void FriendVeltrixProfileGuiController::Initialize(const std::string& playerId, Ref<Quarnix::IRpcManager> rpcManager,
                                                   Ref<Quarnix::IDeviceManager> deviceManager,
                                                   std::string callingAppKey, Callback<> onOpen,
                                                   Callback<> onOpenComplete, Callback<> onClose,
                                                   Callback<> onCloseComplete, Callback<> onRemoveFriend,
                                                   ErrorCallback onError)
{
    GuiController::Initialize(m_parentInputEventService);
    OnClose += std::move(onClose);
    // Closing the profile also closes an error that is still showing.
    OnClose += {m_errorControllerManager.Get(), &ErrorControllerManager::ForceClose};
    OnOpen += std::move(onOpen);
    OnCloseComplete += std::move(onCloseComplete);
    OnOpenComplete += std::move(onOpenComplete);
    m_onError = std::move(onError);
    m_onRemoveFriend = std::move(onRemoveFriend);
    m_callingAppKey = std::move(callingAppKey);
    m_friendId = playerId;

    // Starting from an empty locator drops whatever an earlier Initialize call registered.
    m_serviceLocator = ServiceLocator();
    const auto clientSettings = std::make_shared<ClientSettingsService>();
    const auto friendProfile = std::make_shared<FriendProfileService>();
    // The player's own profile service is kept only in this member; unlike the friend's, it is not
    // registered in the locator here.
    m_userPlayerProfileService = std::make_shared<PlayerProfileService>();
    const auto friends = std::make_shared<VeltrixFriendService>();
    // Both factories take rpcManager, so they have to run before it is moved into the locator
    // further down.
    const std::shared_ptr<ICrossGameSocialService> crossGameSocial =
        Internal::CrossGameSocialServiceFactory::Create(rpcManager);
    const std::shared_ptr<ISocialService> social = Internal::SocialServiceFactory::Create(rpcManager);

    m_serviceLocator.AddInstance(crossGameSocial);
    m_serviceLocator.AddInstance(social);
    m_serviceLocator.AddInstance(std::move(deviceManager));
    m_serviceLocator.AddInstance(std::move(rpcManager));
    m_serviceLocator.AddInstance<Internal::ILocalizationManager>(m_localizationManager);
    m_serviceLocator.AddInstance(m_appInfoList);
    m_serviceLocator.AddInstance(m_parentInputEventService);
    m_serviceLocator.AddInstance(m_appLinkManager);
    m_serviceLocator.AddInstance(m_errorControllerManager);
    m_serviceLocator.AddInstance<IClientSettingsService>(clientSettings);
    m_serviceLocator.AddInstance(friendProfile);
    m_serviceLocator.AddInstance(friends);
    // These members are set from raw pointers and get no share in the ownership held by the local
    // shared pointers, which end with this method. The locator is given the shared pointers
    // themselves.
    m_clientSettingsService = clientSettings.get();
    m_friendPlayerProfileService = friendProfile.get();
    m_veltrixFriendService = friends.get();

    // Initialization starts only after the last registration, because most of these objects
    // receive the locator and may look up any of its services.
    m_localizationManager->Initialize(m_serviceLocator);
    m_errorControllerManager->Initialize(m_serviceLocator);
    m_parentInputEventService->BlockingManager()->Initialize(&GetTransform());
    m_friendPlayerProfileService->Initialize(m_serviceLocator, m_friendId);
    m_userPlayerProfileService->Initialize(m_serviceLocator);
    m_appLinkManager->Initialize(m_serviceLocator, m_modalParent, m_callingAppKey);
    m_playerProfileWidgets->Initialize(m_serviceLocator, m_dynamicHeightController);
    m_veltrixFriendService->Initialize(m_serviceLocator);
    // Read after the localization manager has been initialized. Without a locale service the
    // client settings get an empty country code.
    const Ref<Internal::ILocaleService> locale = m_localizationManager->LocaleService();
    m_clientSettingsService->Initialize(crossGameSocial.get(), locale ? locale->CountryCode() : std::string());

    GetProfile(true);
}

// Fetches everything the screen needs and draws it. firstTime is passed through to Draw: true from
// Initialize, false from UpdateProfile.
void FriendVeltrixProfileGuiController::GetProfile(bool firstTime)
{
    // An update can still arrive from the settings dialog while the screen is closing; it must not
    // hide the canvas or switch input off again.
    if (CurrentState() == TransitionState::Closing)
        return;
    m_canvasGroup->SetAlpha(0);
    m_parentInputEventService->EnableInputEvents(false);

    using Promises::PromiseUtil::AsUntypedFutureThenDisposeParams;
    using Promises::PromiseUtil::ReferenceWrapper;
    // The calls below fill these pointers. The success handler captures them by value, so it has
    // to be created after those calls, and its copies keep the results alive until it runs.
    std::shared_ptr<ReferenceWrapper<PlayerProfileDetails>> friendProfile;
    std::shared_ptr<ReferenceWrapper<PlayerProfileDetails>> ownProfile;
    std::shared_ptr<ReferenceWrapper<ClientSettings>> client;
    std::shared_ptr<ReferenceWrapper<FriendStatusDetails>> status;
    const std::vector<Promises::IFuture> requests = {
        AsUntypedFutureThenDisposeParams(m_friendPlayerProfileService->GetFriendProfile(), friendProfile),
        AsUntypedFutureThenDisposeParams(m_userPlayerProfileService->GetPlayerProfile(), ownProfile),
        AsUntypedFutureThenDisposeParams(m_clientSettingsService->GetClientSettings(), client),
        AsUntypedFutureThenDisposeParams(m_veltrixFriendService->GetFriendStatus(m_friendId), status)};
    // The handler dereferences all four results, so it may run only once every request has
    // succeeded.
    Promises::PromiseUtil::WhenAllThenDisposeParams(requests)
        .OnSucceeded({this,
                      [this, firstTime, friendProfile, ownProfile, client, status] {
                          // This test waits for the fetch because the feature switches arrive with
                          // the client settings. The host receives the specific failure, while the
                          // player sees the same generic error as for a failed request.
                          if (IsDisabled(client->Value, FeatureType::VELTRIX_PROFILE)) {
                              OnFetchFailed(Promises::Failure(SocialException(PROFILE_NOT_SUPPORTED)));
                              return;
                          }
                          // The order must match the members of Fetched. The first two values have
                          // the same type, so swapping friend and player would still compile.
                          Draw({friendProfile->Value, ownProfile->Value, status->Value, client->Value}, firstTime);
                      }})
        .OnFailed({this, &FriendVeltrixProfileGuiController::OnFetchFailed})
        .Dispose();
}

void FriendVeltrixProfileGuiController::OnFetchFailed(const Promises::Failure& failure)
{
    // GetProfile switched input off; on this path Draw does not run, so it is switched back on
    // here.
    m_parentInputEventService->EnableInputEvents(true);
    m_errorControllerManager->Show(GENERIC_ERROR_KEY, false);
    if (m_onError)
        m_onError(failure);
}

// With firstTime set, widgets are initialized; otherwise they are updated in place. The fetched
// values live only for the duration of the call, so the deferred step at the end captures nothing
// but this.
void FriendVeltrixProfileGuiController::Draw(const Fetched& fetched, bool firstTime)
{
    const ClientSettings& settings = fetched.clientSettings;
    const PlayerProfileDetails& friendProfile = fetched.friendProfile;
    m_appLinkManager->SetAppLinkType(settings.AppLink);
    // Initialized on every pass, so a changed nickname shows after a refresh. With nicknames
    // disabled an empty one is passed.
    m_friendNameWidget->Initialize(friendProfile.Name(),
                                   IsDisabled(settings, FeatureType::NICKNAME) ? "" : friendProfile.Nickname());
    if (firstTime)
        m_playerProfileWidgets->InitializePlayerStats(friendProfile);
    else
        m_playerProfileWidgets->UpdatePlayerStatsWidget(friendProfile);

    const std::vector<AppPlayerDetails> apps =
        m_playerProfileWidgets->GetAchievementApps(friendProfile.AppPlayerDetailsList(), settings);
    // The first two switches come from the friend's profile, the online one from the client
    // settings.
    const bool showLastPlayed = !friendProfile.IsLastPlayedDisabled();
    const bool showCodeNames = !friendProfile.IsShowCodeNamesDisabled();
    const bool showOnline = !IsDisabled(settings, FeatureType::ONLINE_STATUS);
    if (firstTime)
        m_playerProfileWidgets->InitializeGameAchievementsWidget(apps, showLastPlayed, showCodeNames, showOnline,
                                                                 fetched.status);
    else
        m_playerProfileWidgets->UpdateGameAchievementsWidget(apps, showLastPlayed, showCodeNames, showOnline,
                                                             fetched.status);

    const std::vector<AppInfo> sendApps =
        GetSendInviteApps(friendProfile.AppPlayerDetailsList(), fetched.ownProfile.AppPlayerDetailsList(),
                          fetched.status.SentInvites, fetched.status.DismissedSendInvites, settings);
    const bool sendsInvites = !IsDisabled(settings, FeatureType::SEND_GAME_INVITE);
    // Done on the first pass only, so that a refresh does not register the same child again.
    if (sendsInvites && firstTime)
        m_dynamicHeightController->ListenToChild(m_sendGameInviteWidget->HeightController());
    m_sendGameInviteWidget->GetSceneObject().SetActive(sendsInvites);
    if (sendsInvites && firstTime)
        m_sendGameInviteWidget->Initialize(m_serviceLocator, m_modalParent, sendApps, friendProfile.Name(), m_friendId);
    else if (sendsInvites)
        m_sendGameInviteWidget->RefreshSendItems(sendApps);

    const std::vector<AppInfo> previews =
        GetGamePreviewApps(friendProfile.AppPlayerDetailsList(), fetched.ownProfile.AppPlayerDetailsList(), settings);
    if (firstTime)
        m_playerProfileWidgets->InitializeGamePreviewWidget(previews);
    else
        m_playerProfileWidgets->UpdateGamePreviewListWidget(previews);

    // The content is revealed after the new heights are in place, so the player does not see the
    // layout shift.
    m_dynamicHeightController->RebuildWithPromise()
        .OnCompleted({this,
                      [this] {
                          m_parentInputEventService->EnableInputEvents(true);
                          m_canvasGroup->SetAlpha(1);
                      }})
        .Dispose();
}

// Lists the games the player has and the friend lacks, in the order of the player's entries. With
// own entries A, B, C and D, a friend who has B and an invite already sent for C, the result is A
// and D. Without own entries it is empty; without friend entries, nothing is dropped on the
// friend's account.
std::vector<AppInfo> FriendVeltrixProfileGuiController::GetSendInviteApps(
    const std::optional<std::vector<AppPlayerDetails>>& friendEntries,
    const std::optional<std::vector<AppPlayerDetails>>& ownEntries, const std::vector<std::string>& sentInvites,
    const std::vector<std::string>& dismissedInvites, const ClientSettings& settings) const
{
    std::vector<AppInfo> apps;
    if (!ownEntries)
        return apps;
    for (const AppPlayerDetails& entry : *ownEntries) {
        // Null for an app the list does not know; the condition below skips it before the pointer
        // is dereferenced.
        const AppInfo* info = m_appInfoList->GetInfoForApp(entry.AppKey);
        if (HasEntry(friendEntries, entry.AppKey) || Contains(sentInvites, entry.AppKey)
            || Contains(dismissedInvites, entry.AppKey) || !info
            || Contains(settings.ExcludedOutgoingInviteAppKeys, entry.AppKey)
            || Contains(settings.UnreleasedAppKeys, entry.AppKey))
            continue;
        apps.push_back(*info);
    }
    return apps;
}

// Lists released games that neither of the two has, in the order of the app list. With A, B, C and
// D listed, A held by the friend, B by the player and C unreleased, only D remains. If both entry
// lists are missing, every released game is returned.
std::vector<AppInfo>
FriendVeltrixProfileGuiController::GetGamePreviewApps(const std::optional<std::vector<AppPlayerDetails>>& friendEntries,
                                                      const std::optional<std::vector<AppPlayerDetails>>& ownEntries,
                                                      const ClientSettings& settings) const
{
    std::vector<AppInfo> games;
    for (const AppInfo& info : m_appInfoList->InfoList) {
        if (!Contains(settings.UnreleasedAppKeys, info.AppKey) && !HasEntry(friendEntries, info.AppKey)
            && !HasEntry(ownEntries, info.AppKey))
            games.push_back(info);
    }
    return games;
}

void FriendVeltrixProfileGuiController::UpdateProfile()
{
    GetProfile(false);
}

// Does nothing while a dialog already exists or before client settings have been cached, since the
// dialog needs the feature switches from them.
void FriendVeltrixProfileGuiController::OpenSettings()
{
    const auto& settings = m_clientSettingsService->CachedClientSettings();
    if (m_friendProfileSettingController || !settings)
        return;
    m_friendProfileSettingController = Instantiate(m_friendProfileSettingPrefab, m_modalParent);
    m_friendProfileSettingController->Initialize(
        m_serviceLocator, {this, &FriendVeltrixProfileGuiController::UpdateProfile},
        {this, &FriendVeltrixProfileGuiController::DestroyProfile},
        {this, &FriendVeltrixProfileGuiController::OnRemoveFriend}, IsDisabled(*settings, FeatureType::NICKNAME),
        IsDisabled(*settings, FeatureType::SHARED_FRIEND_GRAPH), m_friendId);
    m_friendProfileSettingController->Open();
}

// The host hears of the removal before the screen starts to close.
void FriendVeltrixProfileGuiController::OnRemoveFriend()
{
    if (m_onRemoveFriend)
        m_onRemoveFriend();
    Close();
}

// Clearing the member is what lets OpenSettings create a dialog again. A call without an open
// dialog is harmless.
void FriendVeltrixProfileGuiController::DestroyProfile()
{
    if (m_friendProfileSettingController)
        Destroy(&m_friendProfileSettingController->GetSceneObject());
    m_friendProfileSettingController = nullptr;
}

} // namespace Veltrix::Platform::CrossGameSocial

/*
 * Builds the player's own profile screen and keeps it up to date. Initialize creates the services,
 * registers them in a ServiceLocator and starts the first fetch; GetProfileInfo hides the screen,
 * requests four results together and passes them as one Fetched to the chosen completion. Draw
 * fills the name, statistics, achievements, invites and game previews in both the first build and
 * later updates, with firstTime choosing between initializing and updating the widgets. The canvas
 * is revealed by ShowAfterRebuild, once the heights have been rebuilt. The settings modal drives
 * the refreshes through callbacks, either with a new fetch or from the services' caches.
 */
#include "platform/social/screens/profile/MyProfileScreen.h"
#include "platform/social/screens/profile/ProfileRules.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/accounts/auth/IAuthService.h"
#include "platform/accounts/tokens/ITokenProviderService.h"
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
#include "platform/social/onboarding/OnboardingServices.h"
#include "platform/social/screens/AppLinkManager.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/profile/MyProfileSettings.h"
#include "platform/social/screens/widgets/GameInviteWidgets.h"
#include "platform/social/screens/widgets/ProfileWidgets.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

namespace {

using ProfileRules::Contains;
using ProfileRules::IsDisabled;

} // namespace

void MyVeltrixProfileGuiController::Describe(TypeBuilder<MyVeltrixProfileGuiController>& type)
{
    using Self = MyVeltrixProfileGuiController;
    // The two factories are optional because Initialize calls their static Create and does not
    // read these fields. Most of the other fields are used without a null check and have to be
    // bound.
    type.Field<&Self::m_crossGameSocialServiceFactory>(Optional)
        .Field<&Self::m_socialServiceFactory>(Optional)
        .Field<&Self::m_appLinkManager>()
        .Field<&Self::m_errorControllerManager>()
        .Field<&Self::m_parentInputEventService>()
        .Field<&Self::m_localizationManager>()
        .Field<&Self::m_appInfoList>()
        .Field<&Self::m_modalParent>()
        .Field<&Self::m_canvasGroup>()
        .Field<&Self::m_dynamicHeightController>()
        .Field<&Self::m_gameInviteWidget>()
        .Field<&Self::m_playerProfileWidgets>()
        .Field<&Self::m_myNameDisplay>()
        .Field<&Self::m_settingsPrefab>()
        .Method<&Self::OpenSettings>();
}

// Order is essential here: callbacks, then service creation, then registration, then
// initialization, then the first fetch. Four callbacks of the same type follow one another, so a
// swapped pair would still compile.
void MyVeltrixProfileGuiController::Initialize(Ref<Quarnix::IRpcManager> rpcManager,
                                               Ref<Quarnix::IDeviceManager> deviceManager,
                                               Ref<Auth::IAuthService> authService,
                                               Ref<Auth::ITokenProviderService> tokenProviderService,
                                               std::string callingAppKey, Callback<> onOpen, Callback<> onOpenComplete,
                                               Callback<> onClose, Callback<> onCloseComplete, ErrorCallback onError)
{
    GuiController::Initialize(m_parentInputEventService);
    OnClose += std::move(onClose);
    OnOpen += std::move(onOpen);
    OnCloseComplete += std::move(onCloseComplete);
    OnOpenComplete += std::move(onOpenComplete);
    m_callingAppKey = std::move(callingAppKey);
    m_onError = std::move(onError);

    // Starts from an empty locator, so registrations from an earlier call do not linger next to
    // the new ones.
    m_serviceLocator = ServiceLocator();
    const auto clientSettings = std::make_shared<ClientSettingsService>();
    const auto playerProfile = std::make_shared<PlayerProfileService>();
    const auto accountSettings = std::make_shared<AccountSettingsService>();
    const auto gameInvites = std::make_shared<GameInviteService>();
    // Both factories use rpcManager, so they have to run before it is moved into the locator
    // further down.
    const std::shared_ptr<ICrossGameSocialService> crossGameSocial =
        Internal::CrossGameSocialServiceFactory::Create(rpcManager);
    const std::shared_ptr<ISocialService> social = Internal::SocialServiceFactory::Create(rpcManager);
    const auto onboarding = std::make_shared<OnboardingService>(Ref<ISocialService>(social.get()));

    // Everything is registered before the first service is initialized, because the Initialize
    // calls below receive this locator and may look up one another's services in it.
    m_serviceLocator.AddInstance(crossGameSocial);
    m_serviceLocator.AddInstance(social);
    m_serviceLocator.AddInstance(std::move(authService));
    m_serviceLocator.AddInstance(std::move(deviceManager));
    m_serviceLocator.AddInstance(std::move(tokenProviderService));
    m_serviceLocator.AddInstance(std::move(rpcManager));
    // The explicit type argument here and in the lines below names the interface for the
    // registration, in place of the concrete type that would otherwise be deduced.
    m_serviceLocator.AddInstance<Internal::ILocalizationManager>(m_localizationManager);
    m_serviceLocator.AddInstance(m_appInfoList);
    m_serviceLocator.AddInstance(m_parentInputEventService);
    m_serviceLocator.AddInstance(m_appLinkManager);
    m_serviceLocator.AddInstance(m_errorControllerManager);
    m_serviceLocator.AddInstance<IClientSettingsService>(clientSettings);
    m_serviceLocator.AddInstance(playerProfile);
    m_serviceLocator.AddInstance<IAccountSettingsService>(accountSettings);
    m_serviceLocator.AddInstance<IGameInviteService>(gameInvites);
    m_serviceLocator.AddInstance<IOnboardingService>(onboarding);
    // These handles are made from raw pointers, and the shared_ptr locals end with this method.
    // The services therefore rely on the instances given to m_serviceLocator to stay alive, so the
    // locator must not be reset while the handles are in use.
    m_clientSettingsService = clientSettings.get();
    m_playerProfileService = playerProfile.get();
    m_accountSettingsService = accountSettings.get();
    m_gameInviteService = gameInvites.get();

    // Comes first because the locale service is read from it below to get the country code.
    m_localizationManager->Initialize(m_serviceLocator);
    m_appLinkManager->Initialize(m_serviceLocator, m_modalParent, m_callingAppKey);
    m_errorControllerManager->Initialize(m_serviceLocator);
    m_parentInputEventService->BlockingManager()->Initialize(&GetTransform());

    m_playerProfileWidgets->Initialize(m_serviceLocator, m_dynamicHeightController);
    m_playerProfileService->Initialize(m_serviceLocator);
    m_gameInviteService->Initialize(m_serviceLocator);
    m_accountSettingsService->Initialize(Ref<ISocialService>(social.get()));
    const Ref<Internal::ILocaleService> locale = m_localizationManager->LocaleService();
    // Without a locale service the client settings are initialized with an empty country code
    // instead of failing.
    m_clientSettingsService->Initialize(crossGameSocial.get(), locale ? locale->CountryCode() : std::string());

    // The first fetch uses InitializeWidgets as its completion; the widgets must be initialized
    // once before the updating variants are used.
    GetProfileInfo(&MyVeltrixProfileGuiController::InitializeWidgets);
}

// Sets transparency only. The scene object stays active, so the widgets can be filled and measured
// while unseen. It is also handed to the settings modal as a callback.
void MyVeltrixProfileGuiController::Hide()
{
    m_canvasGroup->SetAlpha(0);
}

// Fetches all that the screen shows and calls the completion with it. On success this method
// leaves the canvas hidden and input off, so the completion has to end both, as InitializeWidgets
// does through ShowAfterRebuild(true).
void MyVeltrixProfileGuiController::GetProfileInfo(Completion completion)
{
    // A closing screen is neither hidden nor refetched, so a late refresh cannot disturb the
    // transition or take input away.
    if (CurrentState() == TransitionState::Closing)
        return;
    Hide();
    m_parentInputEventService->EnableInputEvents(false);

    using Promises::PromiseUtil::AsUntypedFutureThenDisposeParams;
    using Promises::PromiseUtil::ReferenceWrapper;
    // Each wrapper receives the result of one request. They are shared pointers because this
    // method returns before the answers arrive; the copies captured by the success handler keep
    // the values alive until then.
    std::shared_ptr<ReferenceWrapper<PlayerProfileDetails>> profile;
    std::shared_ptr<ReferenceWrapper<Protos::AccountSettingsProto>> account;
    std::shared_ptr<ReferenceWrapper<ClientSettings>> client;
    std::shared_ptr<ReferenceWrapper<std::vector<GameInvite>>> invites;
    const std::vector<Promises::IFuture> requests = {
        AsUntypedFutureThenDisposeParams(m_playerProfileService->GetPlayerProfile(), profile),
        AsUntypedFutureThenDisposeParams(m_accountSettingsService->GetAccountSettings(), account),
        AsUntypedFutureThenDisposeParams(m_clientSettingsService->GetClientSettings(), client),
        AsUntypedFutureThenDisposeParams(m_gameInviteService->GetGameInvites(), invites)};
    // One combined future stands for the four requests, so the handler can read every wrapper
    // without checking which request has finished.
    Promises::PromiseUtil::WhenAllThenDisposeParams(requests)
        .OnSucceeded({this,
                      [this, completion, profile, account, client, invites] {
                          // This can be decided only now, since the client settings arrive with
                          // the same batch. A disabled profile takes the same path as a failed
                          // request, and the completion is not called.
                          if (IsDisabled(client->Value, FeatureType::VELTRIX_PROFILE)) {
                              OnFetchFailed(Promises::Failure(SocialException(PROFILE_NOT_SUPPORTED)));
                              return;
                          }
                          (this->*completion)({profile->Value, account->Value, client->Value, invites->Value});
                      }})
        .OnFailed({this, &MyVeltrixProfileGuiController::OnFetchFailed})
        .Dispose();
}

// Ends the input hold from GetProfileInfo, so the player can react to the error shown next. The
// host is told last and receives the original failure. The canvas alpha is not touched here.
void MyVeltrixProfileGuiController::OnFetchFailed(const Promises::Failure& failure)
{
    m_parentInputEventService->EnableInputEvents(true);
    m_errorControllerManager->Show(GENERIC_ERROR_KEY, false);
    if (m_onError)
        m_onError(failure);
}

// Completion of the first fetch. The results are kept in m_firstBuild so that OnDismissAllInvites
// can work out the previews again without another fetch.
void MyVeltrixProfileGuiController::InitializeWidgets(const Fetched& fetched)
{
    Draw(fetched, true);
    m_firstBuild = fetched;
    ShowAfterRebuild(true);
}

// Refreshes the contents but does not reveal them; the caller follows up with ShowAfterRebuild.
void MyVeltrixProfileGuiController::UpdateWidgets(const Fetched& fetched)
{
    Draw(fetched, false);
}

// Works through the sections in dependency order: the achievement apps and the valid invites are
// found first, because the previews at the end leave out both.
void MyVeltrixProfileGuiController::Draw(const Fetched& fetched, bool firstTime)
{
    const ClientSettings& settings = fetched.clientSettings;
    m_myNameDisplay->Initialize(fetched.profile.Name(), "");
    m_appLinkManager->SetAppLinkType(settings.AppLink);
    if (firstTime)
        m_playerProfileWidgets->InitializePlayerStats(fetched.profile);
    else
        m_playerProfileWidgets->UpdatePlayerStatsWidget(fetched.profile);

    // The list for the achievements widget, chosen with the client settings. It is reused below to
    // keep these games out of the previews.
    const std::vector<AppPlayerDetails> apps =
        m_playerProfileWidgets->GetAchievementApps(fetched.profile.AppPlayerDetailsList(), settings);
    // Both consents come from the player's account settings and decide whether last-played dates
    // and code names are passed on for display.
    const bool showLastPlayed =
        AccountSettingsProtoExt::HasOptedIn(fetched.accountSettings.LastPlayedDateConsent, true);
    const bool showCodeNames = AccountSettingsProtoExt::HasOptedIn(fetched.accountSettings.CodenameConsent, true);
    if (firstTime)
        m_playerProfileWidgets->InitializeGameAchievementsWidget(apps, showLastPlayed, showCodeNames, false,
                                                                 std::nullopt);
    else
        m_playerProfileWidgets->UpdateGameAchievementsWidget(apps, showLastPlayed, showCodeNames, false, std::nullopt);

    // Compares the invites with the full list of the player's entries and not with the filtered
    // apps above, so a game counts as played even if the achievements widget leaves it out.
    const std::vector<GameInvite> valid =
        FilterIncomingInviteApps(fetched.profile.AppPlayerDetailsList(), fetched.invites, settings);
    const bool receivesInvites = !IsDisabled(settings, FeatureType::RECEIVE_GAME_INVITE);
    // Done on the first draw only, so that a refresh does not register the same child again.
    if (receivesInvites && firstTime)
        m_dynamicHeightController->ListenToChild(m_gameInviteWidget->HeightController());
    // Set on each draw, as a refresh can bring client settings in which receiving invites has been
    // switched on or off.
    m_gameInviteWidget->GetSceneObject().SetActive(receivesInvites);
    if (receivesInvites && firstTime)
        m_gameInviteWidget->Initialize(m_serviceLocator, valid,
                                       {this, &MyVeltrixProfileGuiController::OnDismissAllInvites});
    else if (receivesInvites)
        m_gameInviteWidget->RefreshInvites(valid);

    // Built from the filtered invites, so a game whose invite was rejected is not held back from
    // the previews on that account.
    std::vector<std::string> inviteKeys;
    for (const GameInvite& invite : valid)
        inviteKeys.push_back(invite.AppKey);
    const std::vector<AppInfo> previews = GetGamePreviewApps(apps, inviteKeys, settings);
    if (firstTime)
        m_playerProfileWidgets->InitializeGamePreviewWidget(previews);
    else
        m_playerProfileWidgets->UpdateGamePreviewListWidget(previews);
}

// Keeps invites to games the player has no entry for, that the app list knows and that are
// released. Example: with an entry for chess and invites to chess, go and an unknown key, the
// result holds go alone, and the other two are marked as read. Calling this therefore has an
// effect on the invite service besides its return value.
std::vector<GameInvite>
MyVeltrixProfileGuiController::FilterIncomingInviteApps(const std::optional<std::vector<AppPlayerDetails>>& entries,
                                                        const std::optional<std::vector<GameInvite>>& invites,
                                                        const ClientSettings& settings)
{
    std::vector<GameInvite> valid;
    // Returns before the loop, so no invite is marked as read while the feature is off or while
    // entries or invites are absent. Without the entries there would be no way to tell which games
    // are played.
    if (IsDisabled(settings, FeatureType::RECEIVE_GAME_INVITE) || !entries || !invites)
        return valid;
    for (const GameInvite& invite : *invites) {
        const bool played =
            std::ranges::any_of(*entries, [&](const auto& entry) { return entry.AppKey == invite.AppKey; });
        if (!played && m_appInfoList->GetInfoForApp(invite.AppKey)
            && !Contains(settings.UnreleasedAppKeys, invite.AppKey)) {
            // Valid invites skip the update below and keep their status.
            valid.push_back(invite);
            continue;
        }
        // Not shown, so not to be shown again.
        m_gameInviteService->UpdateGameInvite(invite.AppKey, InviteStatus::READ).Dispose();
    }
    return valid;
}

// Returns the games left over once those shown elsewhere are taken out, in the order of the app
// list. Example: for games A, B, C and D, with A among the achievements, an invite to B and D
// unreleased, the result is C. An absent optional list excludes nothing, just like an empty one.
std::vector<AppInfo>
MyVeltrixProfileGuiController::GetGamePreviewApps(const std::optional<std::vector<AppPlayerDetails>>& achievementApps,
                                                  const std::optional<std::vector<std::string>>& inviteAppKeys,
                                                  const ClientSettings& settings) const
{
    std::vector<AppInfo> games;
    for (const AppInfo& info : m_appInfoList->InfoList) {
        if (Contains(settings.UnreleasedAppKeys, info.AppKey))
            continue;
        if (achievementApps
            && std::ranges::any_of(*achievementApps, [&](const auto& entry) { return entry.AppKey == info.AppKey; }))
            continue;
        if (inviteAppKeys && Contains(*inviteAppKeys, info.AppKey))
            continue;
        games.push_back(info);
    }
    return games;
}

// Callback of the invite widget. A game is kept out of the previews while its invite is listed, so
// once the invites are gone the previews are worked out again and such a game can appear there.
void MyVeltrixProfileGuiController::OnDismissAllInvites()
{
    // Until the first build is stored there is nothing to work from, for instance if the widget
    // calls back while Draw is still initializing it.
    if (!m_firstBuild)
        return;
    Hide();
    m_parentInputEventService->EnableInputEvents(false);
    const std::vector<AppPlayerDetails> apps = m_playerProfileWidgets->GetAchievementApps(
        m_firstBuild->profile.AppPlayerDetailsList(), m_firstBuild->clientSettings);
    // Read from the widget's current items and not from the fetched invites, which still contain
    // the dismissed ones. If the widget has no item list, the optional stays empty and no game is
    // excluded for an invite.
    std::optional<std::vector<std::string>> inviteKeys;
    if (const auto& items = m_gameInviteWidget->GameInviteItems()) {
        inviteKeys.emplace();
        for (const Ref<GameInviteItem>& item : *items)
            inviteKeys->push_back(item->AppKey());
    }
    m_playerProfileWidgets->UpdateGamePreviewListWidget(
        GetGamePreviewApps(apps, inviteKeys, m_firstBuild->clientSettings));
    ShowAfterRebuild(true);
}

// Waits for the height rebuild before raising the alpha, so the player does not see the sections
// jump into place. Pass true for releaseHold only if input events were turned off beforehand;
// UpdateWithCachedProfile has not done so and passes false.
void MyVeltrixProfileGuiController::ShowAfterRebuild(bool releaseHold)
{
    m_dynamicHeightController->RebuildWithPromise()
        .OnCompleted({this,
                      [this, releaseHold] {
                          m_canvasGroup->SetAlpha(1);
                          if (releaseHold)
                              m_parentInputEventService->EnableInputEvents(true);
                      }})
        .Dispose();
}

// Full refresh with new requests, as opposed to UpdateWithCachedProfile. The settings modal
// receives it as a callback.
void MyVeltrixProfileGuiController::UpdateProfile()
{
    GetProfileInfo(&MyVeltrixProfileGuiController::UpdateWidgetsAndShow);
}

// Redraws without requests, from what the services already hold. Input events stay as they are
// throughout.
void MyVeltrixProfileGuiController::UpdateWithCachedProfile()
{
    const auto& profile = m_playerProfileService->CachedPlayerProfile();
    const auto& account = m_accountSettingsService->CachedAccountSettings();
    const auto& client = m_clientSettingsService->CachedClientSettings();
    const auto& invites = m_gameInviteService->CachedGameInvites();
    // All four parts are needed for a Fetched, so nothing is redrawn if even one of them is not
    // cached.
    if (!profile || !account || !client || !invites)
        return;
    UpdateWidgets({*profile, *account, *client, *invites});
    ShowAfterRebuild(false);
}

// Opens at most one settings modal; a further call is ignored until DestroyProfile has cleared the
// field. The callbacks let the modal hide this screen, have itself destroyed, and refresh the
// profile by request or from the cache.
void MyVeltrixProfileGuiController::OpenSettings()
{
    if (m_settingsController)
        return;
    m_settingsController = Instantiate(m_settingsPrefab, m_modalParent);
    m_settingsController->Initialize(m_serviceLocator, m_callingAppKey, {this, &MyVeltrixProfileGuiController::Hide},
                                     {this, &MyVeltrixProfileGuiController::DestroyProfile},
                                     {this, &MyVeltrixProfileGuiController::UpdateProfile},
                                     {this, &MyVeltrixProfileGuiController::UpdateWithCachedProfile});
    m_settingsController->Open();
}

// Destroys the settings modal, not the profile screen. The field is reset so that OpenSettings can
// create a new modal the next time.
void MyVeltrixProfileGuiController::DestroyProfile()
{
    if (m_settingsController)
        Destroy(&m_settingsController->GetSceneObject());
    m_settingsController = nullptr;
}

} // namespace Veltrix::Platform::CrossGameSocial

/*
 * Keeps a local copy of the player's record in step with the server. Sign-in and regained focus
 * send the get-or-create request, whose reply goes to OnGetOrCreatePlayer; that copies the record
 * through SetPlayerData, names a player without a codename and, on the first success, runs the
 * login steps. Changes go the other way: a setter such as SetCodename sends a request, and the
 * local field changes only when the reply reports success. Portraits also come by a separate path,
 * the inventory's avatar event, which Initialize subscribes to and Dispose leaves.
 */
#include "account/player/PlayerManager.h"

#include "inventory/api/service/IInventoryService.h"
#include "protocol/common/CorvaneInventory.h"

#include "account/api/player/IPlayerService.h"
#include "account/api/progression/PlayerSummary.h"
#include "account/api/signin/IAuthenticationService.h"
#include "account/player/PlayerMapPatrolInfo.h"
#include "account/player/PlayerResults.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/localization/LanguageUtilities.h"
#include "core/api/plugin/PluginSingleton.h"
#include "core/device/ClientDeviceManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "missions/api/streaks/IStreaksManager.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "protocol/telemetry/CorvaneClientDevice.h"
#include "protocol/tutorial/Tutorial.h"
#include "signals/SignalBus.h"
#include "social/api/settings/ISocialSettings.h"
#include "ui/permissions/PermissionsManager.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

constexpr std::string_view FALLBACK_FIRST_WORD = "player";

// Multiplies 1 by ten once per digit, so 4 gives 10000 and 0 gives 1. The result must fit an int,
// which with 32 bits allows exponents up to 9.
int PowerOfTen(int exponent)
{
    int power = 1;
    for (int digit = 0; digit < exponent; ++digit)
        power *= 10;
    return power;
}

} // namespace

// The patrol object is made here and never replaced, only updated in place, so a pointer handed
// out by PatrolInfo keeps showing the current state.
PlayerManager::PlayerManager()
    : m_avatarPortrait(Portrait::AVATAR_PORTRAIT_1)
    , m_patrolInfo(std::make_shared<PlayerMapPatrolInfo>())
{
}

void PlayerManager::Describe(TypeBuilder<PlayerManager>& type)
{
    type.Inject(&PlayerManager::m_playerService)
        // The inventory brings the player's portraits; a player system without it keeps the starting one.
        .Inject(&PlayerManager::m_inventoryService, Optional)
        .Inject(&PlayerManager::m_streaksManager)
        .Inject(&PlayerManager::m_permissionsManager)
        .Inject(&PlayerManager::m_clientDeviceManager)
        .Inject(&PlayerManager::m_signalBus)
        .Inject(&PlayerManager::m_socialSettings)
        .Inject(&PlayerManager::m_globalGameFeatureGateSettings)
        .Inject(&PlayerManager::m_authService)
        .Inject(&PlayerManager::m_localizationManager);
}

void PlayerManager::Initialize()
{
    if (m_inventoryService)
        m_inventoryService->OnPlayerAvatarsUpdated() += {this, &PlayerManager::OnPlayerAvatarsUpdated};
}

void PlayerManager::Dispose()
{
    // Removes the handler added in Initialize, so that the event does not call into a disposed
    // manager.
    if (m_inventoryService)
        m_inventoryService->OnPlayerAvatarsUpdated().RemoveAllOf(*this);
}

void PlayerManager::OnPlayerAvatarsUpdated(const Protos::Common::PlayerAvatarsProto& avatars)
{
    // Without the player's avatar the whole message is skipped, and both the current portrait and
    // the unlocked list stay as they were.
    if (!avatars.PlayerAvatar)
        return;
    m_unlockedPortraits.clear();
    // The map gives a flag for each portrait, and locked ones are listed too: flags of true, false
    // and true leave the first and third portraits in the list.
    for (const auto& [portrait, isUnlocked] : avatars.AvatarPortraits) {
        if (isUnlocked)
            m_unlockedPortraits.push_back(Portrait(portrait));
    }
    const Portrait current = avatars.PlayerAvatar->Portrait;
    // The unlocked list is already renewed at this point; only the signal is held back.
    // SetAvatarPortrait stores a new portrait itself, so an event that merely confirms it does not
    // announce the change twice.
    if (current == m_avatarPortrait)
        return;
    m_avatarPortrait = current;
    m_signalBus->Fire(ProfilePictureDidChangeSignal{.Portrait = current});
}

// Sends two separate requests. Nothing here reads the portraits reply; the manager learns of
// portraits through OnPlayerAvatarsUpdated.
void PlayerManager::OnSignalFired(const AuthDidSucceedSignal&)
{
    GetOrCreatePlayer();
    m_playerService->UpdatePlayerAvatarIcons();
}

void PlayerManager::OnSignalFired(const ApplicationFocusDidChangeSignal& signal)
{
    // Before sign-in there is no account to ask for, and losing focus needs no refresh. Since this
    // can happen many times in a run, OnGetOrCreatePlayer has to accept repeated replies.
    if (signal.IsFocused && m_authService->Status() == AuthStatus::Authorized)
        GetOrCreatePlayer();
}

void PlayerManager::GetOrCreatePlayer()
{
    m_playerService->GetOrCreatePlayer(Locale(), m_clientDeviceManager->GetClientDeviceInfo(),
                                       {this, &PlayerManager::OnGetOrCreatePlayer});
}

// Builds the request without sending it, for a caller that sends it itself. The reply goes to the
// same handler as GetOrCreatePlayer's, so the record and the login state change in the same way.
std::shared_ptr<Quarnix::IActionRequest> PlayerManager::CreateGetOrCreatePlayerRequest()
{
    return m_playerService->CreateGetOrCreatePlayerRequest(Locale(), m_clientDeviceManager->GetClientDeviceInfo(),
                                                           {this, &PlayerManager::OnGetOrCreatePlayer});
}

std::shared_ptr<Quarnix::IActionRequest> PlayerManager::CreateGetAvatarPortraitsRequest()
{
    // The callback is empty because the portraits are taken from the inventory's event and not
    // from this reply.
    return m_playerService->CreateGetAvatarPortraitsRequest({this, [](const GetAvatarPortraitsResult&) {}});
}

// Handles first logins and later refreshes alike; m_isLoggedIn tells them apart. The record is
// copied before any login signal fires, so listeners to those signals find the new data.
void PlayerManager::OnGetOrCreatePlayer(const GetOrCreatePlayerResult& result)
{
    if (!result.DidSucceed()) {
        // The copied record stays, but the next success counts as a new login and runs the steps
        // at the end of this method again.
        m_isLoggedIn = false;
        m_signalBus->Fire<LoginDidFailSignal>();
        return;
    }
    // A success without the player's record has nothing to copy: an empty one would wipe the record and rename the
    // player.
    if (const Protos::Player::ClientPlayerProto* player = result.Player.Get()) {
        // Both times are set before SetPlayerData because that call fires PlayerDataWasSetSignal,
        // whose listeners may read them.
        m_privacyPolicyAcceptanceTimeMs = player->PrivacyPolicyAcceptanceTimeMs;
        m_termsOfUseAcceptanceTimeMs = player->TermsOfUseAcceptanceTimeMs;
        SetPlayerData(*player);
        // Must follow SetPlayerData, which overwrites m_codename with the record's value.
        if (player->Codename.empty())
            NameThePlayer();
    }
    // Comes before the early return below, so a created account is announced even when the manager
    // already counts as logged in.
    if (result.WasCreated)
        m_signalBus->Fire<AccountDidCreateSignal>();
    // A refresh, such as the one after regained focus, ends here, so streaks are not fetched and
    // the login is not announced again.
    if (m_isLoggedIn)
        return;

    m_isLoggedIn = true;
    m_streaksManager->GetStreaks({});
    // Only the server's login call depends on the location permission. Without it the player still
    // counts as logged in and the success signal still fires, and with it the signal does not wait
    // for that call's reply.
    if (m_permissionsManager->IsAuthorized(Permission::FineLocation))
        m_playerService->LoginPlayer();
    m_signalBus->Fire<LoginDidSucceedSignal>();
}

// Replaces the stored record as a whole. A missing part of the message becomes its default instead
// of keeping the old value, except for the patrol and its Pacewell data, which SetPatrolInfo
// leaves alone when they are null.
void PlayerManager::SetPlayerData(const Protos::Player::ClientPlayerProto& player)
{
    m_codename = player.Codename;
    m_userEmail = player.UserEmail;
    m_helpshiftUserID = player.HelpshiftUserId;
    m_hashedUserID = player.PlayerHash;
    m_playerPreferences = Tavro::PlayerPreferences::From(player.PlayerPreferences.OrDefault());
    m_totalKmWalked = player.Pacewell ? player.Pacewell->TotalKmWalked : 0;
    // Emptied first so that a tutorial absent from the new record does not linger from the old
    // one.
    m_completedTutorials.clear();
    m_appliedXpBoost = XpAcceleratorBoost::From(player.AppliedBoost.OrDefault());
    SetPatrolInfo(player.PlayerMapPatrol.Get(), player.Pacewell.Get());
    for (const auto& [type, tutorial] : player.CompletedTutorials)
        m_completedTutorials.insert_or_assign(PlayerTutorialType(type), PlayerTutorial(tutorial));
    // Fired last, once every field is in place, so that a listener reads one consistent record.
    m_signalBus->Fire<PlayerDataWasSetSignal>();
}

// Works out the locale on the first call and returns the same copy from then on, so a later change
// of the device's language or timezone is not picked up by this manager. The plugin or its device
// manager may be absent; country and timezone are then empty.
const Protos::Player::PlayerLocaleProto& PlayerManager::Locale() const
{
    if (!m_locale) {
        const Ref<Quarnix::IQuarnixPlugin> plugin = PluginSingleton::Get();
        const Ref<Quarnix::IDeviceManager> device = plugin ? plugin->DeviceManager() : nullptr;
        m_locale = Protos::Player::PlayerLocaleProto{
            .Country = device ? device->CountryCode() : std::string(),
            .Language = LanguageUtilities::GetLanguage(device ? device->LanguageCode() : std::string()),
            .Timezone = device ? device->Timezone() : std::string(),
        };
    }
    return *m_locale;
}

std::vector<PlayerTutorial> PlayerManager::CompletedTutorials() const
{
    return m_completedTutorials.Values();
}

// A boost counts only when it has a type, the feature gate does not switch boosts off and some XP
// is left. With RemainingXp at 0 this is false although AppliedXpBoost still returns the boost.
bool PlayerManager::HasAppliedXpAcceleratorBoost() const
{
    return m_appliedXpBoost.XpBoostType != Protos::Player::XpBoostType{}
           && !m_globalGameFeatureGateSettings->IsXPAcceleratorsDisabled() && m_appliedXpBoost.RemainingXp > 0;
}

std::shared_ptr<IPlayerMapPatrolInfo> PlayerManager::PatrolInfo() const
{
    return m_patrolInfo;
}

void PlayerManager::SetCodename(const std::string& desiredCodename,
                                Callback<void(const SetCodenameResult&)> resultCallback)
{
    // The lambda holds its own copies of the name and the callback, since the reply may come after
    // the caller's arguments are gone.
    m_playerService->SetCodename(desiredCodename,
                                 {this, [this, desiredCodename, resultCallback](const SetCodenameResult& result) {
                                      if (result.DidSucceed()) {
                                          // Stored before the signal and the callback, so both
                                          // find the new name in Codename(). A refused name leaves
                                          // the old one in place.
                                          m_codename = desiredCodename;
                                          m_signalBus->Fire(CodenameDidChangeSignal{.Codename = desiredCodename});
                                      } else {
                                          m_signalBus->Fire(CodenameChangeDidFailSignal{.ErrorType = result.Result,
                                                                                        .FailedName = desiredCodename});
                                      }
                                      if (resultCallback)
                                          resultCallback(result);
                                  }});
}

// Either names the player at once or leaves a flag behind, and the handler for string bundle
// updates finishes the job.
void PlayerManager::NameThePlayer()
{
    // The codename's words are texts of the string bundles, which a new player's first record may come before: a
    // name made then would be the fallback word for everyone.
    m_codenameAwaitsWords = !m_localizationManager->InitialLoadComplete();
    if (!m_codenameAwaitsWords)
        SetCodename(GenerateRandomCodename());
}

void PlayerManager::OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&)
{
    // The exchange clears the flag whatever follows, so one wait leads to one name at most. A
    // codename that arrived in the meantime, chosen by the player or sent in a newer record, is
    // kept.
    if (!std::exchange(m_codenameAwaitsWords, false) || !m_codename.empty())
        return;
    SetCodename(GenerateRandomCodename());
}

std::string PlayerManager::RandomWord(const std::string& idPrefix, int characterMaxLength) const
{
    const std::vector<std::string> words = m_localizationManager->CorrectMatchingStrings(idPrefix, characterMaxLength);
    // An empty result means that no text fits the prefix and length; Pick is reached only with at
    // least one word.
    return words.empty() ? std::string() : SharedRandom().Pick(words);
}

// Joins two random words and a zero-padded number within the allowed length. With a MaxLength of
// 15, 4 places go to the digits and 11 to the words; a first word of 6 then leaves 5 for the
// second. The name is only returned, not stored or sent.
std::string PlayerManager::GenerateRandomCodename() const
{
    const CodenameOptions options = m_socialSettings->CodenameOptions();
    const int wordsLength = options.MaxLength - CODENAME_RANDOM_NUMBER_DIGIT_COUNT;
    std::string codename = RandomWord(options.FirstWordPrefix, wordsLength);
    // Only the first word has a fallback. When no second word fits, the name is simply the first
    // word and the digits.
    if (codename.empty())
        codename = FALLBACK_FIRST_WORD;
    codename += RandomWord(options.SecondWordPrefix, wordsLength - Text::Length(codename));
    const int number = SharedRandom().Range(0, PowerOfTen(CODENAME_RANDOM_NUMBER_DIGIT_COUNT));
    // Padding keeps the number at the reserved width: 42 becomes 0042, so short numbers do not
    // shorten the name.
    return codename + fmt::format("{:0{}}", number, CODENAME_RANDOM_NUMBER_DIGIT_COUNT);
}

void PlayerManager::SetBirthdate(DateTime, Callback<>)
{
    m_signalBus->Fire(BirthdateDidChangeSignal{});
}

// Follows the same course as SetCodename: request, then on success the field, the signal and last
// the caller's callback. On failure the old portrait stays, and the signal carries the portrait
// that was refused.
void PlayerManager::SetAvatarPortrait(Portrait portrait, Callback<void(const SetAvatarPortraitResult&)> resultCallback)
{
    m_playerService->SetAvatarPortrait(
        portrait,
        {this, [this, portrait, resultCallback](const SetAvatarPortraitResult& result) {
             if (result.DidSucceed()) {
                 m_avatarPortrait = portrait;
                 m_signalBus->Fire(ProfilePictureDidChangeSignal{.Portrait = portrait});
             } else {
                 m_signalBus->Fire(ProfilePictureChangeDidFailSignal{.ErrorType = result.Result, .Portrait = portrait});
             }
             if (resultCallback)
                 resultCallback(result);
         }});
}

bool PlayerManager::HasCompletedTutorial(PlayerTutorialType tutorialType) const
{
    const PlayerTutorial* tutorial = TryGetCompletedTutorial(tutorialType);
    // An entry in the map is not enough, because a stored tutorial can still report that it is not
    // completed. TryGetCompletedTutorial returns such an entry too.
    return tutorial && tutorial->Completed();
}

const PlayerTutorial* PlayerManager::TryGetCompletedTutorial(PlayerTutorialType tutorialType) const
{
    return m_completedTutorials.TryGet(tutorialType);
}

// Does nothing for a tutorial already completed: no request is sent and no signal fires again.
void PlayerManager::CompleteTutorial(PlayerTutorialType tutorialType)
{
    if (HasCompletedTutorial(tutorialType))
        return;
    m_playerService->CompleteTutorial(
        tutorialType, {this, [this](const CompletePlayerTutorialResult& result) {
                           if (result.Status != CompletePlayerTutorialResultStatus::Success || !result.Tutorial)
                               return;
                           // Stores the tutorial as the server returned it, under the server's
                           // type, and replaces an entry that was there but not completed.
                           m_completedTutorials.insert_or_assign(result.Tutorial->Type, *result.Tutorial);
                           m_signalBus->Fire(TutorialDidCompleteSignal{.Tutorial = *result.Tutorial});
                       }});
}

// Passes the question straight to the service; nothing of the answer is kept here.
void PlayerManager::GetPlayerGlobalSummary(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                           const std::string& mapObjectID,
                                           Callback<void(const GetPlayerGlobalSummaryResult&)> callback)
{
    m_playerService->GetPlayerGlobalSummary(codename, latLng, mapObjectID, std::move(callback));
}

// The member pointer picks which flag to change, so one method serves all the boolean preferences.
void PlayerManager::UpdatePreference(bool Tavro::PlayerPreferences::* flag, bool isEnabled, SavedCallback callback)
{
    // A flag that already has the wanted value counts as saved: the callback gets true at once,
    // before this method returns, and no request is sent.
    if (m_playerPreferences.*flag == isEnabled) {
        if (callback)
            callback(true);
        return;
    }
    // The request carries the full set of preferences, so the change is made on a copy. The stored
    // set follows only after the server has saved it; a failed save leaves it untouched.
    Tavro::PlayerPreferences changed = m_playerPreferences;
    changed.*flag = isEnabled;
    m_playerService->SetPlayerPreferences(changed, {this, [this, changed, callback](bool isSaved) {
                                                        if (isSaved)
                                                            m_playerPreferences = changed;
                                                        if (callback)
                                                            callback(isSaved);
                                                    }});
}

// Changes only the local copy. Unlike UpdatePreference it sends nothing to the server.
void PlayerManager::SetDefaultPreferences(const Tavro::PlayerPreferences& playerPreferences)
{
    m_playerPreferences = playerPreferences;
}

void PlayerManager::SetPatrolInfo(const Protos::Player::PlayerMapPatrolProto& patrolProto)
{
    // The null keeps the Pacewell data from the last full record, which the walked distance of the
    // summary is worked out from.
    SetPatrolInfo(&patrolProto, nullptr);
}

void PlayerManager::SetPatrolInfo(const Protos::Player::PlayerMapPatrolProto* patrolProto,
                                  const Protos::Pacewell::ClientPacewellProto* pacewell)
{
    // Has to be read before Set, which updates this same object; afterwards the previous value
    // that the signal reports would be lost.
    const bool wasEnabled = m_patrolInfo->IsPatrolEnabled();
    m_patrolInfo->Set(patrolProto, pacewell);
    m_signalBus->Fire(
        PlayerMapPatrolInfoDidUpdateSignal{.PatrolInfo = m_patrolInfo, .PreviousPatrolEnabledValue = wasEnabled});
}

void PlayerManager::SetMapPatrolEnabled(bool isEnabled, Callback<void(const SetMapPatrolEnabledResult&)> resultCallback)
{
    m_playerService->SetMapPatrolEnabled(isEnabled,
                                         {this, [this, resultCallback](const SetMapPatrolEnabledResult& result) {
                                              // The patrol state is taken over whenever the reply
                                              // has one, whatever its status, and before the
                                              // callback runs, so the callback already sees it in
                                              // PatrolInfo.
                                              if (result.PatrolProto)
                                                  SetPatrolInfo(*result.PatrolProto);
                                              if (resultCallback)
                                                  resultCallback(result);
                                          }});
}

void PlayerManager::SetMapPatrolSummaryViewed(Callback<void(const ViewMapPatrolSummaryResult&)> resultCallback)
{
    m_playerService->ViewMapPatrolSummary({this, [this, resultCallback](const ViewMapPatrolSummaryResult& result) {
                                               // Viewing the summary changes the patrol state on
                                               // the server, so the returned state is applied just
                                               // as in SetMapPatrolEnabled.
                                               if (result.PatrolProto)
                                                   SetPatrolInfo(*result.PatrolProto);
                                               if (resultCallback)
                                                   resultCallback(result);
                                           }});
}

} // namespace Tavro

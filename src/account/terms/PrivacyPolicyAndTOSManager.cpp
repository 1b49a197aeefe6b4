/*
 * Leads the player through the terms of use and then the privacy policy, and reports the outcome
 * to one stored callback. A Show method first checks that its texts are there; if not, an alert
 * leads through RetryTexts back to the same method. The accept button hands over to an Accept
 * method, which closes the screen, tells the server and then shows the next screen, completes, or
 * asks again. The flags, the callback and m_viewController carry the state between these steps, so
 * there is room for one request at a time.
 */
#include "account/terms/PrivacyPolicyAndTOSManager.h"

#include "account/api/player/IPlayerManager.h"
#include "account/api/player/IPlayerService.h"
#include "account/terms/PrivacyAndTOSViewController.h"
#include "core/api/localization/ILocalizationManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/sample/PrivacypolicyRpc.h"
#include "protocol/termsofuse/TermsOfUseRpc.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

// These two ids are looked up in the same texts that may be missing, so TextOr falls back on the
// English constants below.
const std::string TEXTS_MISSING_ID = "ID_LEGAL_TEXTS_MISSING";
const std::string RETRY_ID = "ID_LEGAL_TEXTS_RETRY";
/// The texts are downloads, and may all be missing.
constexpr const char* TEXTS_MISSING = "The texts to accept could not be loaded. Please check your connection.";
constexpr const char* RETRY = "Retry";

} // namespace

void PrivacyPolicyAndTOSManager::Describe(TypeBuilder<PrivacyPolicyAndTOSManager>& type)
{
    type.Field<&PrivacyPolicyAndTOSManager::m_privacyPolicyTitleStringID>()
        .Field<&PrivacyPolicyAndTOSManager::m_privacyPolicyBodyStringID>()
        .Field<&PrivacyPolicyAndTOSManager::m_privacyPolicyButtonStringID>()
        .Field<&PrivacyPolicyAndTOSManager::m_termsOfUseTitleStringID>()
        .Field<&PrivacyPolicyAndTOSManager::m_termsOfUseBodyStringID>()
        .Field<&PrivacyPolicyAndTOSManager::m_termsOfUseButtonStringID>()
        .Inject(&PrivacyPolicyAndTOSManager::m_uiWindow)
        .Inject(&PrivacyPolicyAndTOSManager::m_playerService)
        .Inject(&PrivacyPolicyAndTOSManager::m_playerManager)
        .Inject(&PrivacyPolicyAndTOSManager::m_localizationManager);
}

void PrivacyPolicyAndTOSManager::OnSignalFired(const LocalizationStringBundlesDidUpdateSignal&)
{
    // Ends the wait in RetryTexts whether or not the texts came; the Show method called next
    // checks for them itself.
    m_isRetryingTexts = false;
}

PlayerPreferences PrivacyPolicyAndTOSManager::DefaultPreferences(bool emailMarketingIsEnabled)
{
    // Only the e-mail choice comes from the caller; the other values are fixed.
    return {
        .EmailMarketingIsEnabled = emailMarketingIsEnabled,
        .PushNotificationsIsEnabled = true,
        .GiftOpenedNotificationsIsEnabled = false,
        .GiftSentNotificationsIsEnabled = true,
        .FriendAcceptedNotificationsIsEnabled = true,
        .FriendSentNotificationsIsEnabled = true,
        .RaidInviteNotificationsIsEnabled = true,
        .RelicUnlockedNotificationsIsEnabled = true,
        .GuildInviteNotificationsIsEnabled = false,
    };
}

void PrivacyPolicyAndTOSManager::RequestUserAcceptance(bool needsPrivacyAcceptance, bool needsTOSAcceptance,
                                                       Callback<void(bool)> onComplete)
{
    m_needsPrivacyAcceptance = needsPrivacyAcceptance;
    m_needsTermsOfUseAcceptance = needsTOSAcceptance;
    // A new request replaces the callback of the one before, which then hears nothing more.
    m_onDidAcceptPolicies = std::move(onComplete);
    // The terms come first when both are needed, and AcceptTermsOfUse goes on to the policy. With
    // true and true, the callback hears true only after the second acceptance. With neither
    // needed, no screen opens and the callback is not called.
    if (m_needsTermsOfUseAcceptance)
        ShowTermsOfUse();
    else if (m_needsPrivacyAcceptance)
        ShowPrivacyPolicy();
}

void PrivacyPolicyAndTOSManager::ShowTermsOfUse()
{
    // Raw ids are no terms that a player could read before accepting them.
    if (!HasTexts({&m_termsOfUseTitleStringID, &m_termsOfUseBodyStringID, &m_termsOfUseButtonStringID}))
        return TellTextsMissing(&PrivacyPolicyAndTOSManager::ShowTermsOfUse);
    m_viewController = m_uiWindow->Present<PrivacyAndTOSViewController>(
        true, {this, [this](PrivacyAndTOSViewController& screen) {
                   screen.Prepare(m_termsOfUseTitleStringID, m_termsOfUseBodyStringID, m_termsOfUseButtonStringID,
                                  true);
                   // AcceptTermsOfUse takes this handler off again before it dismisses the screen.
                   screen.AcceptButton()->OnTap() += {this, &PrivacyPolicyAndTOSManager::AcceptTermsOfUse};
               }});
}

void PrivacyPolicyAndTOSManager::ShowPrivacyPolicy()
{
    // Checked here as well, even after the terms were shown, because the policy has ids of its own
    // that may be missing alone.
    if (!HasTexts({&m_privacyPolicyTitleStringID, &m_privacyPolicyBodyStringID, &m_privacyPolicyButtonStringID}))
        return TellTextsMissing(&PrivacyPolicyAndTOSManager::ShowPrivacyPolicy);
    m_viewController = m_uiWindow->Present<PrivacyAndTOSViewController>(
        true, {this, [this](PrivacyAndTOSViewController& screen) {
                   screen.Prepare(m_privacyPolicyTitleStringID, m_privacyPolicyBodyStringID,
                                  m_privacyPolicyButtonStringID, false);
                   screen.AcceptButton()->OnTap() += {this, &PrivacyPolicyAndTOSManager::AcceptPrivacyPolicy};
               }});
}

void PrivacyPolicyAndTOSManager::AcceptTermsOfUse()
{
    bool emailMarketingIsEnabled = false;
    // The exchange empties m_viewController at once, so this screen is dismissed a single time and
    // the next Show method can store its own.
    if (const Ref<PrivacyAndTOSViewController> screen = std::exchange(m_viewController, nullptr)) {
        screen->AcceptButton()->OnTap().RemoveAllOf(*this);
        // Read before Dismiss, while the screen is still there to ask.
        emailMarketingIsEnabled = screen->MarketingNotificationsAreEnabled();
        screen->Dismiss();
    }
    const PlayerPreferences preferences = DefaultPreferences(emailMarketingIsEnabled);
    // Two callbacks go along: the first carries the acceptance on, the second concerns only the
    // preferences. The first does not look at the second's result, so a failed save does not hold
    // the player back.
    m_playerService->AcceptTermsOfUse(
        {this,
         [this](IPlayerService::TermsStatus status) {
             // Terms accepted earlier are as good as accepted now.
             if (status == IPlayerService::TermsStatus::SUCCESS
                 || status == IPlayerService::TermsStatus::ERROR_ALREADY_ACCEPTED_TERMS_OF_USE) {
                 if (m_needsPrivacyAcceptance)
                     ShowPrivacyPolicy();
                 else
                     Complete(true);
                 return;
             }
             LogError("Failed to accept Terms Of Use with error: {}", EnumName(status));
             // Reported before the screen is shown again, so the callback hears of the failure
             // first.
             Complete(false);
             ShowTermsOfUse();
         }},
        preferences, {this, [this, preferences](bool didSave) {
                          // The lambda has its own copy of the preferences, since the local one
                          // may be gone by now. They become the player's defaults only when the
                          // save is reported as done.
                          if (didSave)
                              m_playerManager->SetDefaultPreferences(preferences);
                      }});
}

void PrivacyPolicyAndTOSManager::AcceptPrivacyPolicy()
{
    if (const Ref<PrivacyAndTOSViewController> screen = std::exchange(m_viewController, nullptr)) {
        screen->AcceptButton()->OnTap().RemoveAllOf(*this);
        screen->Dismiss();
    }
    m_playerService->AcceptPrivacyPolicy(
        {this, [this](IPlayerService::PrivacyStatus status) {
             // A privacy policy accepted earlier is as good as accepted now.
             if (status == IPlayerService::PrivacyStatus::SUCCESS
                 || status == IPlayerService::PrivacyStatus::ERROR_ALREADY_ACCEPTED_PRIVACY_POLICY) {
                 Complete(true);
                 return;
             }
             LogError("Failed to accept Privacy Policy with error: {}", EnumName(status));
             Complete(false);
             // The policy alone is shown again, not the terms before it.
             ShowPrivacyPolicy();
         }});
}

void PrivacyPolicyAndTOSManager::Complete(bool didAccept)
{
    // The callback is kept after the call, because one request can report false several times
    // before it reports true.
    if (m_onDidAcceptPolicies)
        m_onDidAcceptPolicies(didAccept);
}

bool PrivacyPolicyAndTOSManager::HasTexts(std::initializer_list<const std::string*> ids) const
{
    // Only the yes or no of TryTranslate counts here; the text is scratch space, and the search
    // stops at the first id without a translation.
    std::string text;
    return std::ranges::all_of(ids,
                               [&](const std::string* id) { return m_localizationManager->TryTranslate(*id, text); });
}

std::string PrivacyPolicyAndTOSManager::TextOr(const std::string& id, const char* untranslated) const
{
    std::string text;
    // An empty translation counts as missing too: for RETRY_ID the result would then be "Retry".
    return m_localizationManager->TryTranslate(id, text) && !text.empty() ? text : untranslated;
}

void PrivacyPolicyAndTOSManager::TellTextsMissing(Show show)
{
    // The show argument is the method that found its texts missing, passed on so that RetryTexts
    // can call it again. If they are still missing then, a new alert appears, and so on until they
    // are there.
    m_textsMissingAlert = m_uiWindow->Present<AlertModalViewController>(
        true, AlertModalViewController::With({
                  .Description = TextOr(TEXTS_MISSING_ID, TEXTS_MISSING),
                  .HideCancelButton = true,
                  .Callback = {this, [this, show] { RetryTexts(this, show); }},
                  // Closed by the back key, it tries again as well.
                  .CancelCallback = {this, [this, show] { RetryTexts(this, show); }},
                  .ConfirmButtonText = TextOr(RETRY_ID, RETRY),
              }));
}

// Static, with the manager held in a Ref, because the manager can go away during the waits; a
// member coroutine would be left with a dangling this.
Task<> PrivacyPolicyAndTOSManager::RetryTexts(Ref<PrivacyPolicyAndTOSManager> self, Show show)
{
    // Set before the download starts, because the update signal can fire inside
    // RetryFailedDownloads. Set after it, the flag would stay true and the wait below would last
    // until some other update.
    self->m_isRetryingTexts = true;
    self->m_localizationManager->RetryFailedDownloads();
    // With nothing to fetch, the set ends at once, inside the alert's answer: the screen follows once the alert is
    // gone.
    co_await NextFrame();
    // The Ref is tested first, so that the wait also ends, without reading a member, once the
    // manager is gone.
    co_await WaitUntil([self] { return !self || !self->m_isRetryingTexts; });
    if (self)
        ((*self).*show)();
}

} // namespace Tavro

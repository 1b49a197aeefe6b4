/*
 * Composes the text of a contact invitation and runs two ways to send one: a friend invite behind
 * a confirmation modal, and an SMS referral handed to the native service. Both managers take their
 * services from the locator in Initialize, which has to run first. A send then blocks input, calls
 * the social service and branches on the Result in the reply. Each path must unblock input again:
 * the friend invite does so in OnCompleted, the SMS referral in Fail or some frames after the
 * hand-off. The owner's success callback runs only after a SUCCESS reply.
 */
#include "platform/social/contacts/ContactInvites.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/logging/Log.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/INativeRequestService.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/Modals.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
using namespace Protos;
using namespace CrossGameSocialConstants;
namespace Assert = Debugging::Assert;

namespace {

constexpr const char* NewLine = "\n";
constexpr const char* RawSuffix = "_raw";

/// Blocks input with the spinner while a request is under way.
void BlockInput(const Ref<CrossGameSocial::InputEventService>& input, bool block)
{
    // The flag is inverted on the way: block = true becomes EnableInputEvents(false, ...). Without
    // an input service the call does nothing, and the request goes ahead unblocked.
    if (input)
        input->EnableInputEvents(!block, true, true);
}

} // namespace

// The parts are the greeting, the body, the referral and the conclusion, with a blank line between
// them. The referral is one line: the code sentence, if there is a code, then the link sentence.
std::string ContactInviteMessageBuilder::BuildContactInviteMessage(
    const ServiceLocator& serviceLocator, const InvitableContact& contact, ContactMethod selectedMethod,
    const std::string& senderName, const std::string& appStoreLink, const AppInfo& appInfo,
    const std::string& referralCode, const std::string& referralLink, bool displayedOutsideApp)
{
    // The choice below is a plain email-or-not test, so a third method would otherwise be given
    // the SMS texts.
    Assert::That(selectedMethod == ContactMethod::Sms || selectedMethod == ContactMethod::Email,
                 "Can only build a referral message for sms or email.");
    // Without localization there is no text to compose, and the result is an empty string.
    const Ref<ILocalizationManager> localization = serviceLocator.TryGet<ILocalizationManager>();
    if (!localization)
        return {};
    const Ref<ILocaleService> locale = localization->LocaleService();
    // All three conditions must hold. A missing locale service counts as not Thai and leaves the
    // normal keys in use.
    const bool raw = displayedOutsideApp && locale && locale->Language() == SystemLanguage::Thai;
    // The suffix goes on the key, not on the text: for a Thai SMS,
    // "sms_contact_invite_preview_greeting" becomes "sms_contact_invite_preview_greeting_raw".
    // Each key used in this method passes through here, so each needs a "_raw" entry too.
    const auto key = [raw](const char* name) { return raw ? std::string(name) + RawSuffix : std::string(name); };
    const bool email = selectedMethod == ContactMethod::Email;

    std::string text =
        localization->LocalizeFormat(key(email ? EmailInviteGreetingKey : SmsInviteGreetingKey), {contact.Name});
    // One operand has to be a std::string, since two const char pointers can't be added.
    text += std::string(NewLine) + NewLine;
    // The game title is inserted into the body, so it takes the same raw or normal form as the
    // text around it.
    const std::string gameTitle = localization->Localize(key(appInfo.GameTitleKey.c_str()));
    text += localization->LocalizeFormat(key(email ? EmailInvitePreviewBodyKey : SmsInvitePreviewBodyKey),
                                         {senderName, gameTitle});
    text += std::string(NewLine) + NewLine;
    // An empty code drops the whole sentence, so no text with a blank code appears. The trailing
    // space separates it from the link sentence on the same line.
    if (!referralCode.empty())
        text += localization->LocalizeFormat(key(email ? EmailInviteReferralTextKey : SmsInviteReferralTextKey),
                                             {referralCode})
                + " ";
    // A referral link takes precedence over the store link: with referralLink "" the text carries
    // appStoreLink, otherwise appStoreLink is left out.
    text += localization->LocalizeFormat(key(email ? EmailInviteReferralLinkKey : SmsInviteReferralLinkKey),
                                         {referralLink.empty() ? appStoreLink : referralLink});
    text += std::string(NewLine) + NewLine;
    text += localization->Localize(key(email ? EmailInviteReferralConclusion : SmsInviteReferralConclusion));
    return text;
}

void SendContactFriendInviteManager::Describe(TypeBuilder<SendContactFriendInviteManager>& type)
{
    // Both prefabs are registered without Optional, unlike the scheduler of the SMS manager, yet
    // the methods that instantiate them still test for null.
    type.Field<&SendContactFriendInviteManager::m_sendContactFriendConfirmPrefab>()
        .Field<&SendContactFriendInviteManager::m_messageModalControllerPrefab>();
}

void SendContactFriendInviteManager::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                                                Callback<void(const InvitableContact&)> onInviteSuccess)
{
    m_serviceLocator = serviceLocator;
    m_modalParent = std::move(modalParent);
    m_onInviteSuccess = std::move(onInviteSuccess);
    // Each of these three can come back null, so BlockInput, SendInvite and ShowError test them at
    // the point of use.
    m_inputEventService = serviceLocator.TryGet<CrossGameSocial::InputEventService>();
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
}

void SendContactFriendInviteManager::OpenSendContactFriendInviteModal(const InvitableContact& contact)
{
    // The field doubles as the "already open" flag. It stays set until the modal has been
    // destroyed, so a second tap can't stack another confirmation. A missing prefab also ends
    // here, with no message.
    if (m_confirmSendContactFriendController || !m_sendContactFriendConfirmPrefab)
        return;
    const Ref<ConfirmModalController> confirmation = Instantiate(m_sendContactFriendConfirmPrefab, m_modalParent);
    m_confirmSendContactFriendController = confirmation;
    // The contact is captured by value because the parameter is a reference that may be gone by
    // the time the player answers.
    confirmation->Initialize(m_serviceLocator, GenericCancelKey, GenericSendKey,
                             {this, [this, contact] { SendInvite(contact); }},
                             {this,
                              [this, confirmation] {
                                  Destroy(&confirmation->GetSceneObject());
                                  // Clears the field only while it still names this modal, so a
                                  // late callback can't drop a newer one. Clearing it is what
                                  // allows the next confirmation to open.
                                  if (m_confirmSendContactFriendController == confirmation)
                                      m_confirmSendContactFriendController = nullptr;
                              }},
                             DefaultBlueColor, SendContactFriendInviteTitleKey, {contact.Name}, "", {});
    confirmation->Open();
}

void SendContactFriendInviteManager::SendInvite(const InvitableContact& contact)
{
    // The confirmation stays open here, since ShowError doesn't close it.
    if (!m_crossGameSocialService)
        return ShowError(OnContactInviteGenericErrorMessageKey);
    using Result = SendContactListFriendInviteResponse::Types::Result;
    BlockInput(m_inputEventService, true);
    // Sends all the contact's e-mail addresses and phone numbers, not one chosen by the player as
    // the SMS path does. Unblocking sits in OnCompleted alone; neither the success nor the failure
    // handler repeats it.
    m_crossGameSocialService->SendContactFriendInvite(contact.Emails, contact.PhoneNumbers)
        .OnCompleted({this, [this] { BlockInput(m_inputEventService, false); }})
        .OnSucceeded({this,
                      [this, contact](const SendContactListFriendInviteResponse& reply) {
                          // SUCCESS and the two friend-limit results close the confirmation first,
                          // as something else follows it. The other results show an error and
                          // leave it open, so the player can send again or cancel.
                          switch (reply.Result) {
                          case Result::SUCCESS:
                              return CloseConfirmationThen({this, [this, contact] { m_onInviteSuccess(contact); }});
                          case Result::ERROR_PLAYER_OUTBOX_FULL:
                              return ShowError(SenderOutboxFullErrorKey);
                          case Result::ERROR_PLAYER_INBOX_FULL:
                              return ShowError(ContactInboxFullErrorKey);
                          case Result::ERROR_SENDER_HAS_MAX_FRIENDS:
                              return CloseConfirmationThen({this, [this] { ShowFriendLimitMessage(true); }});
                          case Result::ERROR_RECEIVER_HAS_MAX_FRIENDS:
                              return CloseConfirmationThen({this, [this] { ShowFriendLimitMessage(false); }});
                          // Also catches any result not listed above, so an unfamiliar answer from
                          // the server still gives the player a message.
                          default:
                              return ShowError(OnContactInviteGenericErrorMessageKey);
                          }
                      }})
        .OnFailed({this, [this](const Failure&) { ShowError(OnContactInviteGenericErrorMessageKey); }})
        .Dispose();
}

void SendContactFriendInviteManager::CloseConfirmationThen(Callback<> next)
{
    // The local Ref keeps the modal reachable even if a close callback clears the field.
    const Ref<ConfirmModalController> confirmation = m_confirmSendContactFriendController;
    // With no confirmation open there is no close to wait for, so the step runs at once instead of
    // being lost.
    if (!confirmation)
        return next();
    // Subscribe before closing; if the close completed immediately, a later subscription would
    // miss it and the step would never run.
    confirmation->OnCloseComplete += next;
    confirmation->Close();
}

void SendContactFriendInviteManager::ShowFriendLimitMessage(bool forSelf)
{
    // The limit message has its own field, so its guard doesn't depend on the confirmation's.
    // While one message is open, another request is dropped.
    if (m_sentInviteResponseMessageController || !m_messageModalControllerPrefab)
        return;
    const Ref<MessageModalController> message = Instantiate(m_messageModalControllerPrefab, m_modalParent);
    m_sentInviteResponseMessageController = message;
    // forSelf has to switch title and message together, or the two would speak of different
    // people. The last callback, for the button, only closes the modal; the one before it destroys
    // the object and clears the field.
    message->Initialize(
        m_serviceLocator, GenericOkKey, forSelf ? SelfTooManyFriendsTitleKey : ContactTooManyFriendsTitleKey,
        {FriendLimit, FriendLimit}, forSelf ? SelfTooManyFriendsMessageKey : ContactTooManyFriendsMessageKey, {},
        {this,
         [this, message] {
             Destroy(&message->GetSceneObject());
             if (m_sentInviteResponseMessageController == message)
                 m_sentInviteResponseMessageController = nullptr;
         }},
        {this, [message] { message->Close(); }});
    message->Open();
}

void SendContactFriendInviteManager::ShowError(const char* key) const
{
    // Without an error controller the failure passes silently.
    if (m_errorControllerManager)
        m_errorControllerManager->Show(key, false);
}

void SendContactSmsInviteManager::Describe(TypeBuilder<SendContactSmsInviteManager>& type)
{
    // Optional because Initialize finds or adds a scheduler when none was set.
    type.Field<&SendContactSmsInviteManager::m_scheduler>(Optional);
}

void SendContactSmsInviteManager::Initialize(const ServiceLocator& serviceLocator,
                                             Callback<void(const InvitableContact&)> onInviteSuccess)
{
    m_serviceLocator = serviceLocator;
    m_onInviteSuccess = std::move(onInviteSuccess);
    m_nativeRequestService = serviceLocator.TryGet<INativeRequestService>();
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
    m_inputEventService = serviceLocator.TryGet<CrossGameSocial::InputEventService>();
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    m_appInfoList = serviceLocator.TryGet<AppInfoList>();
    // A scheduler set beforehand is kept. SendContactSmsInvite uses the field without a null test,
    // so this must have run before the first invite.
    if (!m_scheduler)
        m_scheduler = GetSceneObject().GetOrAddComponent<Scheduler>();
}

void SendContactSmsInviteManager::SendContactSmsInvite(const InvitableContact& contact,
                                                       const std::string& selectedNumber, const std::string& senderName,
                                                       const std::string& callingAppKey,
                                                       const std::string& referralCode, const std::string& referralLink)
{
    // A missing list and a key the list has no info for both end as null. The pointer is used only
    // within this call; the later callbacks capture the finished text instead.
    const AppInfo* appInfo = m_appInfoList ? m_appInfoList->GetInfoForApp(callingAppKey) : nullptr;
    // Returns before input is blocked, so there is nothing to undo. The success callback doesn't
    // run.
    if (!appInfo || !m_crossGameSocialService)
        return Assert::Fail("Missing app info calling game");
    const std::string storeLink = appInfo->GetApplicationUrl();
    // Composed before the request and captured by value, so the SMS carries the text as it stood
    // when the player chose to send. The final true marks it as shown outside the app, which
    // selects the raw texts in Thai.
    const std::string text = ContactInviteMessageBuilder::BuildContactInviteMessage(
        m_serviceLocator, contact, ContactMethod::Sms, senderName, storeLink, *appInfo, referralCode, referralLink,
        true);
    using Result = ReferContactListFriendResponse::Types::Result;
    // There is no OnCompleted in this chain, because on success input has to stay blocked beyond
    // the reply, until the scheduled callback. A new exit from the handlers must unblock it too.
    BlockInput(m_inputEventService, true);
    m_crossGameSocialService
        ->InviteContact(SocialV2Enum_ContactMethod::SMS, contact.ContactId, selectedNumber, senderName, contact.Name,
                        storeLink, referralLink, referralCode)
        .OnSucceeded({this,
                      [this, contact, selectedNumber, text](const ReferContactListFriendResponse& reply) {
                          // Must come before the general test below, which would otherwise turn
                          // this result into the generic message.
                          if (reply.Result == Result::ERROR_INAPPROPRIATE_RECEIVER_NAME)
                              return Fail(BadReceiverNameErrorKey);
                          // Nothing reaches the SMS composer unless the server has accepted the
                          // invitation.
                          if (reply.Result != Result::SUCCESS)
                              return Fail(OnContactInviteGenericErrorMessageKey);
                          if (m_nativeRequestService)
                              m_nativeRequestService->SendSms(selectedNumber, text);
                          m_scheduler
                              ->RunInFrames(FramesAfterSms, {this,
                                                             [this, contact] {
                                                                 // The owner is told before input returns, so it can
                                                                 // update its state before the player can tap again.
                                                                 m_onInviteSuccess(contact);
                                                                 BlockInput(m_inputEventService, false);
                                                             }})
                              .Dispose();
                      }})
        .OnFailed({this, [this](const Failure&) { Fail(OnContactInviteGenericErrorMessageKey); }})
        .Dispose();
}

// Ends an attempt that has already blocked input. All three callers run after the block in
// SendContactSmsInvite, and this is their only unblocking.
void SendContactSmsInviteManager::Fail(const char* key) const
{
    if (m_errorControllerManager)
        m_errorControllerManager->Show(key, false);
    BlockInput(m_inputEventService, false);
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal

/*
 * Implements two screens of the contact invitation: one to pick a phone number or e-mail address,
 * one to preview and send an e-mail invitation. The choice screen builds a toggle row for each of
 * the contact's values, and confirming closes it before the pick is handed to the caller. The
 * e-mail screen builds its message from the calling game's entry, sends it through the social
 * service and reports success after closing. In both, the follow-up step is added to
 * OnCloseComplete just before Close, so the next screen comes up when this one has gone.
 */
#include "platform/social/screens/addressbook/ContactInviteModals.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/logging/Log.h"
#include "platform/social/contacts/ContactInvites.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "protocol/platform/SocialV2.h"
#include "ui/kit/UITextView.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
using namespace Protos;
using namespace CrossGameSocialConstants;
namespace Log = Debugging::Log;
namespace Assert = Debugging::Assert;

void SelectContactMethodCell::Describe(TypeBuilder<SelectContactMethodCell>& type)
{
    type.Field<&SelectContactMethodCell::m_contactMethodText>()
        .Field<&SelectContactMethodCell::m_toggle>()
        .Field<&SelectContactMethodCell::m_bottomSeparator>(Optional);
}

// Must run before Select, which relies on the toggle already being in its group.
void SelectContactMethodCell::Initialize(Ref<ToggleGroup> toggleGroup, const std::string& contactMethodValue,
                                         Internal::ContactMethod contactMethod)
{
    // Value and method are stored as a pair, since the confirming screen reads both back from the
    // chosen row.
    m_contactMethodValue = contactMethodValue;
    m_contactMethod = contactMethod;
    // All rows of one screen get the same group, which lets it treat them as alternatives.
    m_toggle->SetGroup(std::move(toggleGroup));
    m_contactMethodText->SetText(contactMethodValue);
    if (m_bottomSeparator)
        m_bottomSeparator->SetActive(true);
}

void SelectContactMethodCell::Select()
{
    m_toggle->SetOn(true);
}

// A row without a toggle counts as not selected.
bool SelectContactMethodCell::IsSelected() const
{
    return m_toggle && m_toggle->IsOn();
}

void SelectContactMethodGuiController::Describe(TypeBuilder<SelectContactMethodGuiController>& type)
{
    type.Field<&SelectContactMethodGuiController::m_titleText>()
        .Field<&SelectContactMethodGuiController::m_descriptionText>()
        .Field<&SelectContactMethodGuiController::m_confirmButtonText>()
        .Field<&SelectContactMethodGuiController::m_declineButtonText>()
        .Field<&SelectContactMethodGuiController::m_cellParent>()
        .Field<&SelectContactMethodGuiController::m_toggleGroup>()
        .Field<&SelectContactMethodGuiController::m_selectContactMethodCellPrefab>()
        .Field<&SelectContactMethodGuiController::m_dynamicHeightController>(Optional)
        .Method<&SelectContactMethodGuiController::SubmitSelectedContactMethod>();
}

void SelectContactMethodGuiController::Initialize(
    const ServiceLocator& serviceLocator, const InvitableContact& contact,
    Callback<void(const std::string&, Internal::ContactMethod)> onSelectedMethod, Callback<> onCloseComplete)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    m_onSelectedMethod = std::move(onSelectedMethod);
    // Added to the event and not assigned, so handlers already there stay.
    // SubmitSelectedContactMethod later adds one of its own.
    OnCloseComplete += std::move(onCloseComplete);
    m_titleText->Initialize(serviceLocator, {contact.Name});
    m_descriptionText->Initialize(serviceLocator, {contact.Name});
    m_confirmButtonText->Initialize(serviceLocator);
    m_declineButtonText->Initialize(serviceLocator);
    // Rows are kept in the order they are added, which decides the preselected one below.
    const auto addRow = [&](const std::string& value, Internal::ContactMethod method) {
        const Ref<SelectContactMethodCell> cell = Instantiate(m_selectContactMethodCellPrefab, m_cellParent);
        cell->Initialize(m_toggleGroup, value, method);
        m_contactMethodCells.push_back(cell);
    };
    // Numbers come before addresses. A contact with two numbers and one address gets three rows:
    // Sms, Sms, Email.
    for (const std::string& number : contact.PhoneNumbers)
        addRow(number, ContactMethod::Sms);
    for (const std::string& address : contact.Emails)
        addRow(address, ContactMethod::Email);
    // One row would leave nothing to choose; such contacts are meant to be invited directly by
    // their single method.
    Assert::That(m_contactMethodCells.size() > 1,
                 "Select contact method modal should only be shown if contact has more than 1 contact method");
    // The first row is preselected, so confirming at once uses the contact's first number, or the
    // first address if there is no number. The test covers a contact with neither.
    if (!m_contactMethodCells.empty())
        m_contactMethodCells.front()->Select();
    // Comes last, when the texts are set and the rows exist, because the height depends on them.
    if (m_dynamicHeightController)
        m_dynamicHeightController->Rebuild();
}

void SelectContactMethodGuiController::SubmitSelectedContactMethod()
{
    // Each confirm adds its own close-completion step, so a second tap would run the method twice.
    if (IsLeaving())
        return;
    const auto selected =
        std::ranges::find_if(m_contactMethodCells, [](const auto& cell) { return cell->IsSelected(); });
    // Reachable when there are no rows or no toggle is on. The screen stays open, so the player
    // can still pick or decline.
    if (selected == m_contactMethodCells.end())
        return Log::Error("No selected contact method");
    // Copied out of the row, since the step below runs after the closing, when it should not
    // depend on the row.
    const std::string value = (*selected)->ContactMethodValue();
    const Internal::ContactMethod method = (*selected)->ContactMethod();
    // Added before Close, so that it is in place however soon the closing completes. Declining
    // does not come through here, so no method is reported then.
    OnCloseComplete += {this, [this, value, method] { m_onSelectedMethod(value, method); }};
    Close();
}

void SendContactEmailInviteGuiController::Describe(TypeBuilder<SendContactEmailInviteGuiController>& type)
{
    type.Field<&SendContactEmailInviteGuiController::m_titleText>()
        .Field<&SendContactEmailInviteGuiController::m_descriptionText>()
        .Field<&SendContactEmailInviteGuiController::m_messageBodyText>()
        .Field<&SendContactEmailInviteGuiController::m_confirmButtonText>()
        .Field<&SendContactEmailInviteGuiController::m_declineButtonText>()
        .Field<&SendContactEmailInviteGuiController::m_dynamicHeightController>(Optional)
        .Method<&SendContactEmailInviteGuiController::OnClickSendInvite>();
}

void SendContactEmailInviteGuiController::Initialize(const ServiceLocator& serviceLocator,
                                                     const InvitableContact& contact, const std::string& selectedEmail,
                                                     const std::string& senderName, const std::string& callingAppKey,
                                                     Callback<void(const InvitableContact&)> onInviteSuccess,
                                                     Callback<> onCloseComplete, const std::string& referralCode,
                                                     const std::string& referralLink)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    OnCloseComplete += std::move(onCloseComplete);
    // Copied because sending and the success callback happen after this call has returned.
    m_invitableContact = contact;
    m_selectedEmail = selectedEmail;
    m_senderName = senderName;
    m_onInviteSuccess = std::move(onInviteSuccess);
    m_referralCode = referralCode;
    m_referralLink = referralLink;
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    m_titleText->Initialize(serviceLocator, {contact.Name});
    m_descriptionText->Initialize(serviceLocator, {contact.Name});
    m_confirmButtonText->Initialize(serviceLocator);
    m_declineButtonText->Initialize(serviceLocator);
    // The list itself or the game's entry in it may be missing. Either way app is null, and the
    // rest of the setup is skipped: m_appStoreLink stays empty, which OnClickSendInvite tests
    // before sending.
    const Ref<AppInfoList> apps = serviceLocator.TryGet<AppInfoList>();
    const AppInfo* app = apps ? apps->GetInfoForApp(callingAppKey) : nullptr;
    if (!app)
        return Assert::Fail("Missing app info calling game");
    // Set before the message is built, which includes the link, and used again when the invitation
    // is sent.
    m_appStoreLink = app->GetApplicationUrl();
    // The preview uses the same sender name, store link and referral data that OnClickSendInvite
    // passes to the service. Change them in both places, or the player sees something other than
    // what is sent.
    m_messageBodyText->SetText(ContactInviteMessageBuilder::BuildContactInviteMessage(
        serviceLocator, contact, ContactMethod::Email, senderName, m_appStoreLink, *app, referralCode, referralLink,
        false));
    // Needs the finished message text, whose length varies with the names and links in it.
    if (m_dynamicHeightController)
        m_dynamicHeightController->Rebuild();
}

void SendContactEmailInviteGuiController::OnClickSendInvite()
{
    // The invitation was sent once the screen closes; a tap during its fade would send it again.
    if (IsLeaving())
        return;
    // Without the game's entry there is no store link to invite with, and no text was shown.
    if (!m_crossGameSocialService || m_appStoreLink.empty())
        return ShowError(OnContactInviteGenericErrorMessageKey);
    using Result = ReferContactListFriendResponse::Types::Result;
    // Input is switched off while the request runs, so that a second tap does not send the
    // invitation twice. IsLeaving does not cover this time, because Close is called only after the
    // reply.
    if (InputEventService)
        InputEventService->EnableInputEvents(false, true, true);
    // The completion step switches input back on for success and failure alike, so the player can
    // answer an error message or try again.
    m_crossGameSocialService
        ->InviteContact(SocialV2Enum_ContactMethod::EMAIL, m_invitableContact.ContactId, m_selectedEmail, m_senderName,
                        m_invitableContact.Name, m_appStoreLink, m_referralLink, m_referralCode)
        .OnCompleted({this,
                      [this] {
                          if (InputEventService)
                              InputEventService->EnableInputEvents(true, true, true);
                      }})
        .OnSucceeded({this,
                      [this](const ReferContactListFriendResponse& reply) {
                          // Tested before the general case: this result also differs from SUCCESS
                          // and would otherwise get the generic message.
                          if (reply.Result == Result::ERROR_INAPPROPRIATE_RECEIVER_NAME)
                              return ShowError(BadReceiverNameErrorKey);
                          // A request that succeeds can still carry a refusal. The screen then
                          // stays open and no success is reported.
                          if (reply.Result != Result::SUCCESS)
                              return ShowError(OnContactInviteGenericErrorMessageKey);
                          // Reached on SUCCESS alone, so closing the screen by declining does not
                          // report an invitation. The contact comes from the member copy.
                          OnCloseComplete += {this, [this] { m_onInviteSuccess(m_invitableContact); }};
                          Close();
                      }})
        .OnFailed({this, [this](const Failure&) { ShowError(OnContactInviteGenericErrorMessageKey); }})
        .Dispose();
}

// Does nothing without an error manager; the callers return right after it, so the invitation
// simply stays unsent or unconfirmed.
void SendContactEmailInviteGuiController::ShowError(const char* key) const
{
    if (m_errorControllerManager)
        m_errorControllerManager->Show(key, false);
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal

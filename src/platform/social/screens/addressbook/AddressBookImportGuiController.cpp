/*
 * Drives the address-book import screen from contact sync to sent invitation. Initialize wires the
 * services, invite managers and contact list, then hooks LoadContacts to the end of the opening.
 * LoadContacts syncs and sorts the contacts, fills the list, and takes the player's full name from
 * the account settings or from a name prompt. An invite tap reaches OnGameInvite, which sends an
 * SMS, opens the e-mail screen, or first asks which number or address to use. E-mail and friend
 * invitations report back to OnInviteSuccess, which confirms them and drops the contact from the
 * list. Child screens are instantiated under the shared modal parent, one of each kind at a time.
 */
#include "platform/social/screens/addressbook/AddressBookImportGuiController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/TextField.h"
#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/contacts/ContactInvites.h"
#include "platform/social/contacts/SyncContactHelperService.h"
#include "platform/social/core/AccountServices.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/addressbook/ContactInviteModals.h"
#include "platform/social/screens/addressbook/ContactListScroller.h"
#include "platform/social/screens/widgets/FullNameInput.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
using namespace CrossGameSocialConstants;
namespace Log = Debugging::Log;
namespace Assert = Debugging::Assert;

void AddressBookImportGuiController::Describe(TypeBuilder<AddressBookImportGuiController>& type)
{
    // Header and placeholder are marked Optional, and Initialize tests them before use. The
    // default icon is just passed on. The invite managers, the list and the search field are
    // dereferenced without a test, so they must be assigned.
    type.Field<&AddressBookImportGuiController::m_fullNameInputGuiPrefab>()
        .Field<&AddressBookImportGuiController::m_sendContactEmailGuiPrefab>()
        .Field<&AddressBookImportGuiController::m_selectContactMethodGuiPrefab>()
        .Field<&AddressBookImportGuiController::m_messageModalControllerPrefab>()
        .Field<&AddressBookImportGuiController::m_sendContactFriendInviteManager>()
        .Field<&AddressBookImportGuiController::m_sendContactSmsInviteManager>()
        .Field<&AddressBookImportGuiController::m_contactListScroller>()
        .Field<&AddressBookImportGuiController::m_inputField>()
        .Field<&AddressBookImportGuiController::m_headerText>(Optional)
        .Field<&AddressBookImportGuiController::m_inputPlaceholderText>(Optional)
        .Field<&AddressBookImportGuiController::m_defaultAppPlayerIcon>(Optional)
        .Method<&AddressBookImportGuiController::OnClickSearchIcon>()
        .Method<&AddressBookImportGuiController::FilterContacts>();
}

// Defined here and not in the header because m_syncContactHelperService is a unique_ptr to a type
// the header only forward-declares. Creating and destroying it needs the complete type, which this
// file includes.
AddressBookImportGuiController::AddressBookImportGuiController() = default;
AddressBookImportGuiController::~AddressBookImportGuiController() = default;

// Must run before the screen finishes opening, since LoadContacts relies on the helper, list and
// services set here. Each call adds another LoadContacts handler, so call it once per screen.
void AddressBookImportGuiController::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                                                const std::string& callingAppKey, Ref<SceneObject> appPlayerIcon,
                                                const std::string& referralCode, const std::string& referralLink)
{
    // The qualified name is the service's type. Inside the class the plain name InputEventService
    // means the inherited member, which the methods below test and call.
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    m_serviceLocator = serviceLocator;
    m_referralCode = referralCode;
    m_referralLink = referralLink;
    m_callingAppKey = callingAppKey;
    // The parameter is moved from here, so the code below must pass the member m_modalParent
    // instead.
    m_modalParent = std::move(modalParent);
    if (m_headerText)
        m_headerText->Initialize(serviceLocator);
    if (m_inputPlaceholderText)
        m_inputPlaceholderText->Initialize(serviceLocator);
    // Created on each Initialize and owned by this screen. It must exist before LoadContacts runs.
    m_syncContactHelperService = std::make_unique<SyncContactHelperService>();
    m_syncContactHelperService->Initialize(serviceLocator);
    // A successful friend invitation takes the same route as an e-mail one: OnInviteSuccess
    // confirms it and removes the row.
    m_sendContactFriendInviteManager->Initialize(serviceLocator, m_modalParent,
                                                 {this, &AddressBookImportGuiController::OnInviteSuccess});
    // After an SMS the contact stays listed and nothing is confirmed.
    m_sendContactSmsInviteManager->Initialize(serviceLocator, {this, [](const InvitableContact&) {}});
    // The list gets two invite callbacks: one goes straight to the friend invite manager, the
    // other to OnGameInvite, which picks the contact method. The caller's icon wins over the
    // default one.
    m_contactListScroller->Initialize(
        serviceLocator,
        {m_sendContactFriendInviteManager.Get(), &SendContactFriendInviteManager::OpenSendContactFriendInviteModal},
        {this, &AddressBookImportGuiController::OnGameInvite}, appPlayerIcon ? appPlayerIcon : m_defaultAppPlayerIcon);
    // These three may come back empty. Each is tested where it is used, so a missing service costs
    // its own step and does not stop the screen.
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    m_accountSettingsService = serviceLocator.TryGet<IAccountSettingsService>();
    m_crossGameSocialService = serviceLocator.TryGet<ICrossGameSocialService>();
    // Waiting for the opening to complete keeps the sync, and any error or name prompt it leads
    // to, from starting during the opening.
    OnOpenComplete += {this, &AddressBookImportGuiController::LoadContacts};
}

// Input is switched off before the sync and comes back on one of two paths: when both rows and
// settings have arrived, or in ShowSyncError. A new way out of this chain must switch it on too,
// or the screen stays without input.
void AddressBookImportGuiController::LoadContacts()
{
    const auto input = InputEventService;
    if (input)
        input->EnableInputEvents(false, true, true);
    m_syncContactHelperService->SyncContactList()
        .OnSucceeded({this,
                      [this](std::vector<InvitableContact> contacts) {
                          // A stable sort leaves contacts that compare equal in the order the sync
                          // delivered them.
                          std::stable_sort(contacts.begin(), contacts.end());
                          // The list takes over the contacts by move, so they are read back
                          // through AllContacts from here on. The returned future is kept to be
                          // waited for and disposed of below.
                          const auto rows = m_contactListScroller->SetInvitableContacts(std::move(contacts));
                          // Without the service an already failed future stands in, so the wait
                          // below fails and ends in ShowSyncError instead of calling through an
                          // empty reference.
                          const Future<Protos::AccountSettingsProto> settings =
                              m_accountSettingsService ? m_accountSettingsService->GetAccountSettings()
                                                       : PromiseUtil::GetFailedFuture<Protos::AccountSettingsProto>(
                                                             Error("No account settings service"));
                          // Both must succeed before the name is looked at: OpenFullNameInput
                          // reads the list's rows, and the name comes from the settings. If either
                          // fails, the player gets the sync error.
                          PromiseUtil::WhenAll({rows, settings})
                              .OnSucceeded({this,
                                            [this, settings] {
                                                // Input has to be back before the name prompt may
                                                // open, since the player must be able to type in it.
                                                // The service is tested again because this runs
                                                // later than the call that switched input off.
                                                if (InputEventService)
                                                    InputEventService->EnableInputEvents(true, true, true);
                                                const std::string name = settings.SucceededValue().FullName;
                                                // An empty name in the account settings means the
                                                // player has to enter one. A name such as "Ann Lee"
                                                // is taken over at once and no prompt appears.
                                                if (name.empty())
                                                    return OpenFullNameInput();
                                                TakeFullName(name);
                                            }})
                              .OnFailed({this, [this](const Failure&) { ShowSyncError(); }})
                              .OnCompleted(Unowned([rows, settings] {
                                  // Both futures are released once the combined wait has
                                  // completed, whether it succeeded or failed. The settings value
                                  // is still read in the success step above, so they must not be
                                  // disposed of earlier. The lambda captures the two futures and
                                  // not the screen.
                                  rows.Dispose();
                                  settings.Dispose();
                              }))
                              .Dispose();
                      }})
        .OnFailed({this, [this](const Failure&) { ShowSyncError(); }})
        .Dispose();
}

// Shared by a failed sync and by failed rows or settings. Input comes back first, so that the
// player can deal with the message and leave. The screen stays open and m_fullName is left as it
// was.
void AddressBookImportGuiController::ShowSyncError()
{
    if (InputEventService)
        InputEventService->EnableInputEvents(true, true, true);
    if (m_errorControllerManager)
        m_errorControllerManager->Show(OnSyncContactsErrorMessageKey, false);
}

void AddressBookImportGuiController::OpenFullNameInput()
{
    // Should the assertion return, the test after it still leaves the open prompt in place and
    // creates no second one.
    Assert::That(!m_fullNameInputInstance, "The full-name input is open already");
    if (m_fullNameInputInstance)
        return;
    // Display names of contacts who already play, handed to the prompt along with the callbacks.
    std::vector<std::string> names;
    // Only contacts who play one of the family's games already use it; the rest are there to be invited.
    for (const InvitableContactCellData& row : m_contactListScroller->AllContacts())
        if (const auto type = row.InvitableContactInfo().ContactType;
            type == ContactType::CallingGamePlayer || type == ContactType::OtherGamePlayer)
            names.push_back(row.DisplayName());
    const Ref<FullNameInputGuiController> input = Instantiate(m_fullNameInputGuiPrefab, m_modalParent);
    // Stored before Initialize and Open, so that the guard above and the closing callback see this
    // instance.
    m_fullNameInputInstance = input;
    // Cancelling closes the import, which ends the flow.
    input->Initialize(m_serviceLocator, false,
                      {this,
                       [this, input] {
                           // The captured reference identifies the instance that closed. The
                           // member is cleared only if it still points to that one, so a prompt
                           // opened since would keep its place.
                           Destroy(&input->GetSceneObject());
                           if (m_fullNameInputInstance == input)
                               m_fullNameInputInstance = nullptr;
                       }},
                      {this, &AddressBookImportGuiController::TakeFullName},
                      {this, &AddressBookImportGuiController::Close}, names);
    input->Open();
}

// Reached from the account settings or from the name prompt. The name is kept for this screen's
// later SMS and e-mail invitations. The call to DismissNewPlayerContacts is not waited for, and
// its outcome is ignored.
void AddressBookImportGuiController::TakeFullName(const std::string& fullName)
{
    m_fullName = fullName;
    if (m_crossGameSocialService)
        m_crossGameSocialService->DismissNewPlayerContacts().Dispose();
}

void AddressBookImportGuiController::OnClickSearchIcon()
{
    m_inputField->Focus();
}

void AddressBookImportGuiController::FilterContacts()
{
    m_contactListScroller->SearchContacts(m_inputField->GetText());
}

// Sms and Email stand for contacts with exactly one number or address. With none, the assertion
// reports it and nothing is sent; with several, the first would be used if the assertion returns.
// Multiple leads to the choice screen, and a contact without a known method is reported and
// otherwise ignored.
void AddressBookImportGuiController::OnGameInvite(const InvitableContact& contact)
{
    switch (contact.ContactMethod) {
    case ContactMethod::Sms:
        Assert::That(contact.PhoneNumbers.size() == 1,
                     "Should not be sending sms invite with zero or more than one phone");
        if (!contact.PhoneNumbers.empty())
            SendSmsInvite(contact, contact.PhoneNumbers.front());
        return;
    case ContactMethod::Email:
        Assert::That(contact.Emails.size() == 1, "Should not be sending email invite with zero or more than one email");
        if (!contact.Emails.empty())
            OpenEmailInvite(contact, contact.Emails.front());
        return;
    case ContactMethod::Multiple:
        return OpenContactMethodChoice(contact);
    default:
        Assert::Fail("Contact with id {0} is missing a contact method", contact.ContactId);
    }
}

// Used for a contact's single number and for one picked in the choice screen. The name and
// referral data are read at the time of sending, so m_fullName must have been taken by then to
// appear in the invitation.
void AddressBookImportGuiController::SendSmsInvite(const InvitableContact& contact, const std::string& number)
{
    m_sendContactSmsInviteManager->SendContactSmsInvite(contact, number, m_fullName, m_callingAppKey, m_referralCode,
                                                        m_referralLink);
}

void AddressBookImportGuiController::OpenEmailInvite(const InvitableContact& contact, const std::string& address)
{
    Assert::That(!m_sendEmailInviteInstance, "The e-mail invitation is open already");
    if (m_sendEmailInviteInstance)
        return;
    const Ref<SendContactEmailInviteGuiController> screen = Instantiate(m_sendContactEmailGuiPrefab, m_modalParent);
    // Set before Initialize for the same reason as the name prompt: the guard and the closing
    // callback compare against it.
    m_sendEmailInviteInstance = screen;
    // Success and closing are separate callbacks: the first confirms the invitation and updates
    // the list, the second destroys the screen. Cancelling therefore leaves the contact listed.
    screen->Initialize(m_serviceLocator, contact, address, m_fullName, m_callingAppKey,
                       {this, &AddressBookImportGuiController::OnInviteSuccess},
                       {this,
                        [this, screen] {
                            Destroy(&screen->GetSceneObject());
                            if (m_sendEmailInviteInstance == screen)
                                m_sendEmailInviteInstance = nullptr;
                        }},
                       m_referralCode, m_referralLink);
    screen->Open();
}

void AddressBookImportGuiController::OpenContactMethodChoice(const InvitableContact& contact)
{
    Assert::That(!m_selectContactMethodInstance, "The contact-method choice is open already");
    if (m_selectContactMethodInstance)
        return;
    const Ref<SelectContactMethodGuiController> choice = Instantiate(m_selectContactMethodGuiPrefab, m_modalParent);
    m_selectContactMethodInstance = choice;
    // The contact is captured by value because the choice is made long after this method has
    // returned, when the caller's reference may no longer be valid.
    choice->Initialize(m_serviceLocator, contact,
                       {this,
                        [this, contact](const std::string& value, ContactMethod method) {
                            // The picked value is a phone number or an e-mail address according to
                            // the method. Any other method is reported and sends nothing.
                            if (method == ContactMethod::Sms)
                                return SendSmsInvite(contact, value);
                            if (method == ContactMethod::Email)
                                return OpenEmailInvite(contact, value);
                            Assert::Fail("Unexpected selected contact method type {0}", EnumName(method));
                        }},
                       {this, [this, choice] {
                            Destroy(&choice->GetSceneObject());
                            if (m_selectContactMethodInstance == choice)
                                m_selectContactMethodInstance = nullptr;
                        }});
    choice->Open();
}

// The confirmation and the list update are independent. With a message already open or no message
// prefab assigned, no new message appears, but the contact is still removed.
void AddressBookImportGuiController::OnInviteSuccess(const InvitableContact& contact)
{
    Assert::That(!m_sentInviteResponseMessageController, "The sent message is open already");
    if (!m_sentInviteResponseMessageController && m_messageModalControllerPrefab) {
        const Ref<MessageModalController> message = Instantiate(m_messageModalControllerPrefab, m_modalParent);
        m_sentInviteResponseMessageController = message;
        // One callback closes the message, and the other destroys it once it has closed and clears
        // the member if it still points to it.
        message->Initialize(m_serviceLocator, GenericOkKey, "", {}, SentContactInviteTitleKey, {contact.Name},
                            {this,
                             [this, message] {
                                 Destroy(&message->GetSceneObject());
                                 if (m_sentInviteResponseMessageController == message)
                                     m_sentInviteResponseMessageController = nullptr;
                             }},
                            {this, [message] { message->Close(); }});
        message->Open();
    }
    // Removed by id, then filtered again, so that the rows shown match both the shortened list and
    // the text in the search field.
    m_contactListScroller->RemoveContactWithId(contact.ContactId);
    FilterContacts();
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal

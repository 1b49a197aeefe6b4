/*
 * Declares the screen that lists the phone's contacts and sends invitations to them. Callers run
 * Initialize and then open the screen; the loading, the name prompt and the invite steps follow
 * from callbacks. The private methods share the player's name, the referral data and the
 * references to the open child screens. The accessors expose that state without changing it.
 */
#pragma once

#include "platform/social/contacts/InvitableContact.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

#include <memory>

namespace Engine {
class TextField;
}

namespace Veltrix::Platform::CrossGameSocial {
class ErrorControllerManager;
class FullNameInputGuiController;
class IAccountSettingsService;
class ICrossGameSocialService;
class LocalizedText;
class MessageModalController;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Platform::CrossGameSocial::Internal {

class ContactListScroller;
class SelectContactMethodGuiController;
class SendContactEmailInviteGuiController;
class SendContactFriendInviteManager;
class SendContactSmsInviteManager;
// Forward-declared although a unique_ptr below owns one, which is why the constructor and
// destructor are defined in the source file.
class SyncContactHelperService;

/// The phone's contacts after the contact sync, this game's players first, each with its invite button and a search
/// over them. The player's full name signs the invitations.
class AddressBookImportGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<AddressBookImportGuiController>& type);
    // Text key for the title of the confirmation shown after a successful invitation; the
    // contact's name is its argument.
    static constexpr const char* SentContactInviteTitleKey = "invite_sent_confirmation_message";

    AddressBookImportGuiController();
    ~AddressBookImportGuiController() override;

    /// Without an icon the screen's own badge is used. The contacts load once the opening completes.
    void Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent, const std::string& callingAppKey,
                    Ref<SceneObject> appPlayerIcon, const std::string& referralCode, const std::string& referralLink);
    void OnClickSearchIcon();
    /// Shows the rows that match the search field.
    void FilterContacts();

    // Empty until the account settings or the name prompt have supplied a name.
    const std::string& FullName() const { return m_fullName; }
    const Ref<ContactListScroller>& ContactList() const { return m_contactListScroller; }
    // This and the three accessors below return empty references while their screen is not open.
    // They refer to the members themselves, so a held reference changes when the screen opens or
    // closes; copy the Ref to keep one instance.
    const Ref<SelectContactMethodGuiController>& ContactMethodChoice() const { return m_selectContactMethodInstance; }
    const Ref<SendContactEmailInviteGuiController>& EmailInvite() const { return m_sendEmailInviteInstance; }
    const Ref<MessageModalController>& SentMessage() const { return m_sentInviteResponseMessageController; }
    const Ref<FullNameInputGuiController>& FullNameInput() const { return m_fullNameInputInstance; }

private:
    // Runs when the opening completes, not from Initialize directly.
    void LoadContacts();
    void ShowSyncError();
    void OpenFullNameInput();
    void TakeFullName(const std::string& fullName);
    // Chooses between the three methods below by the contact's method.
    void OnGameInvite(const InvitableContact& contact);
    void SendSmsInvite(const InvitableContact& contact, const std::string& number);
    void OpenEmailInvite(const InvitableContact& contact, const std::string& address);
    void OpenContactMethodChoice(const InvitableContact& contact);
    // Not called for SMS invitations, whose manager gets an empty callback.
    void OnInviteSuccess(const InvitableContact& contact);

    // The first four are templates: they are instantiated under m_modalParent for each use and are
    // not opened themselves.
    Ref<FullNameInputGuiController> m_fullNameInputGuiPrefab;
    Ref<SendContactEmailInviteGuiController> m_sendContactEmailGuiPrefab;
    Ref<SelectContactMethodGuiController> m_selectContactMethodGuiPrefab;
    Ref<MessageModalController> m_messageModalControllerPrefab;
    // Unlike the templates above, these objects are used in place and set up by Initialize.
    Ref<SendContactFriendInviteManager> m_sendContactFriendInviteManager;
    Ref<SendContactSmsInviteManager> m_sendContactSmsInviteManager;
    Ref<ContactListScroller> m_contactListScroller;
    Ref<TextField> m_inputField;
    Ref<LocalizedText> m_headerText;
    Ref<LocalizedText> m_inputPlaceholderText;
    Ref<SceneObject> m_defaultAppPlayerIcon;

    std::unique_ptr<SyncContactHelperService> m_syncContactHelperService;
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    Ref<MessageModalController> m_sentInviteResponseMessageController;
    // A copy, kept because child screens are initialized with it long after Initialize has
    // returned.
    ServiceLocator m_serviceLocator;
    Ref<IAccountSettingsService> m_accountSettingsService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    // The referral data and the calling app's key are passed unchanged into each SMS and e-mail
    // invitation.
    std::string m_referralCode;
    std::string m_referralLink;
    std::string m_callingAppKey;
    std::string m_fullName;
    Ref<Transform> m_modalParent;
    // Like m_sentInviteResponseMessageController, these three hold the open instance of their
    // screen. A set reference blocks a second one, and the closing callback clears it.
    Ref<FullNameInputGuiController> m_fullNameInputInstance;
    Ref<SendContactEmailInviteGuiController> m_sendEmailInviteInstance;
    Ref<SelectContactMethodGuiController> m_selectContactMethodInstance;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal

/*
 * Declares the two dialogs of the contact invitation: one offers the numbers and addresses of a
 * contact as toggle rows, the other previews an invitation e-mail and sends it. Both receive their
 * data and callbacks through Initialize, which has to come before any submit or send. The choice
 * dialog reports a value together with its kind, and the e-mail dialog takes one chosen address
 * beside the contact.
 */
#pragma once

#include "platform/social/contacts/InvitableContact.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

namespace Engine {
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial {
class DynamicHeightController;
class ErrorControllerManager;
class ICrossGameSocialService;
class LocalizedText;
} // namespace Veltrix::Platform::CrossGameSocial

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// One number or address of the contact-method choice, with its toggle.
class SelectContactMethodCell final : public Component {
public:
    static void Describe(TypeBuilder<SelectContactMethodCell>& type);

    // The enum is written Internal::ContactMethod because inside this class the plain name
    // ContactMethod means the getter below.
    void Initialize(Ref<ToggleGroup> toggleGroup, const std::string& contactMethodValue,
                    Internal::ContactMethod contactMethod);
    void Select();

    // Returns a reference into the cell, so copy the string if it has to outlive the row.
    const std::string& ContactMethodValue() const { return m_contactMethodValue; }
    Internal::ContactMethod ContactMethod() const { return m_contactMethod; }
    bool IsSelected() const;

private:
    Ref<Nerin::UITextView> m_contactMethodText;
    Ref<Toggle> m_toggle;
    Ref<SceneObject> m_bottomSeparator;
    std::string m_contactMethodValue;
    // Unset marks a cell that has not been given a method yet.
    Internal::ContactMethod m_contactMethod = Internal::ContactMethod::Unset;
};

/// Asks which of a contact's numbers and addresses to invite.
class SelectContactMethodGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<SelectContactMethodGuiController>& type);

    // onSelectedMethod gets the value and its kind together, since the string alone does not say
    // whether it is a number or an e-mail address.
    void Initialize(const ServiceLocator& serviceLocator, const InvitableContact& contact,
                    Callback<void(const std::string&, Internal::ContactMethod)> onSelectedMethod,
                    Callback<> onCloseComplete);
    /// Closes, then reports the selected row; with none selected it stays open.
    void SubmitSelectedContactMethod();

    const std::vector<Ref<SelectContactMethodCell>>& Cells() const { return m_contactMethodCells; }

private:
    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_confirmButtonText;
    Ref<LocalizedText> m_declineButtonText;
    Ref<Transform> m_cellParent;
    Ref<ToggleGroup> m_toggleGroup;
    Ref<SelectContactMethodCell> m_selectContactMethodCellPrefab;
    Ref<DynamicHeightController> m_dynamicHeightController;
    std::vector<Ref<SelectContactMethodCell>> m_contactMethodCells;
    Callback<void(const std::string&, Internal::ContactMethod)> m_onSelectedMethod;
};

/// Shows the invitation e-mail a contact will get, and has the server send it.
class SendContactEmailInviteGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<SendContactEmailInviteGuiController>& type);

    // selectedEmail is passed apart from the contact because a contact can hold several addresses.
    void Initialize(const ServiceLocator& serviceLocator, const InvitableContact& contact,
                    const std::string& selectedEmail, const std::string& senderName, const std::string& callingAppKey,
                    Callback<void(const InvitableContact&)> onInviteSuccess, Callback<> onCloseComplete,
                    const std::string& referralCode, const std::string& referralLink);
    /// A failure shows a toast and keeps the screen for another try.
    void OnClickSendInvite();

private:
    // Takes a localization key, not finished text.
    void ShowError(const char* key) const;

    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<Nerin::UITextView> m_messageBodyText;
    Ref<LocalizedText> m_confirmButtonText;
    Ref<LocalizedText> m_declineButtonText;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<ICrossGameSocialService> m_crossGameSocialService;
    Callback<void(const InvitableContact&)> m_onInviteSuccess;
    // Held by value, like the strings below: the click that sends comes after Initialize has
    // returned, when the caller's references may be gone.
    InvitableContact m_invitableContact;
    std::string m_selectedEmail;
    std::string m_senderName;
    std::string m_appStoreLink;
    std::string m_referralLink;
    std::string m_referralCode;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal

#pragma once

#include "engine/object/Callback.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class TextField;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial {

class DynamicHeightController;
class ErrorControllerManager;
class IAccountSettingsService;
class LocalizedText;

/// "Ada, Bo and 3 others use it": the contacts who already gave their full name.
class FriendReferenceWidget final : public Component {
public:
    static void Describe(TypeBuilder<FriendReferenceWidget>& type);

    static constexpr const char* OneContactReferenceKey = "full_name_input_reference_one_contact";
    static constexpr const char* TwoContactReferenceKey = "full_name_input_reference_two_contacts";
    static constexpr const char* ThreeContactReferenceKey = "full_name_input_reference_three_contacts";
    static constexpr const char* MultipleContactReferenceKey = "full_name_input_reference_multiple_contacts";

    void Initialize(const ServiceLocator& serviceLocator, const std::vector<std::string>& truncatedFriendNames);
    /// No names deactivates the line.
    void InitializeText(const ServiceLocator& serviceLocator, const std::vector<std::string>& names);

private:
    Ref<LocalizedText> m_connectText;
    Ref<DynamicHeightController> m_dynamicHeightController;
};

/// The modal in which the player types the full name under which address-book friends find them.
class FullNameInputGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<FullNameInputGuiController>& type);

    static constexpr const char* SetFullNameGenericErrorKey = "generic_set_full_name_error_message";
    static constexpr const char* InappropriateFullNameErrorKey = "inappropriate_receiver_name_error_message";
    static constexpr const char* DescriptionInSettingsKey = "name_change_setting_description";
    static constexpr const char* DescriptionInAbiImportKey = "full_name_input_description";

    /// The caller opens it after.
    void Initialize(const ServiceLocator& serviceLocator, bool inSettings, Callback<> onCloseComplete,
                    Callback<void(const std::string&)> onSetFullName, Callback<> onCancel,
                    const std::vector<std::string>& contactNames);
    void OnSubmit();
    void Cancel();
    /// Listens to the field: no emoji, at most the length allowed, and a submit button only for some text.
    void RemoveEmojiAndSetDoneButton(const std::string& text);
    static bool IsValidName(const std::string& name) { return !name.empty(); }

private:
    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_placeholderText;
    Ref<LocalizedText> m_confirmButtonText;
    Ref<LocalizedText> m_declineButtonText;
    Ref<FriendReferenceWidget> m_friendReferenceWidget;
    Ref<TextField> m_nameInputField;
    Ref<DynamicHeightController> m_dynamicHeightController;
    Ref<Button> m_submitButton;
    int m_maxNameLength = 50;

    Callback<> m_onCancel;
    Callback<void(const std::string&)> m_onSetFullName;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<IAccountSettingsService> m_accountSettingsService;
};

/// The current full name, and a button that opens the input modal to change it.
class ChangeFullNameSettingWidget final : public Component {
public:
    static void Describe(TypeBuilder<ChangeFullNameSettingWidget>& type);

    void Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent, const std::string& currentName);
    void OpenFullNameInputModal();
    void DestroyFullNameInput();

    const Ref<FullNameInputGuiController>& FullNameInput() const { return m_fullNameInputInstance; }

private:
    Ref<FullNameInputGuiController> m_fullNameInputGuiPrefab;
    Ref<LocalizedText> m_title;
    Ref<LocalizedText> m_changeNameButtonText;
    Ref<LocalizedText> m_changeNameDescription;
    Ref<Nerin::UITextView> m_nameText;

    Ref<FullNameInputGuiController> m_fullNameInputInstance;
    Ref<Transform> m_modalParent;
    ServiceLocator m_serviceLocator;
};

} // namespace Veltrix::Platform::CrossGameSocial

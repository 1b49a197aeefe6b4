/*
 * Declares the settings screen of a friend's profile with its parts: a name display, a nickname
 * button with its modal, and a remove button with its confirmation. The settings controller owns
 * no request for changing a nickname or removing a friend; the modal and the remove button make
 * those and report back through Callback<> parameters. Each type has to be initialized with a
 * ServiceLocator before use, except the name display, which needs just its text. Both buttons keep
 * a prefab and a live controller in separate fields, and the live one also marks that a modal is
 * open.
 */
#pragma once

#include "foundation/promises/Future.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"

#include <string>

namespace Engine {
class CanvasGroup;
class TextField;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial {

class ConfirmModalController;
class ErrorControllerManager;
class FriendProfileService;
class LocalizedText;
class VeltrixFriendService;

/// The name under which the player sees a friend: the nickname they gave, in quotes, or the profile name.
class NicknameDisplayWidget final : public Component {
public:
    static void Describe(TypeBuilder<NicknameDisplayWidget>& type);

    // Both parameters are strings, so mind the order: the profile name comes first and serves as
    // the fallback when the nickname is empty.
    void UpdateText(const std::string& username, const std::string& nickname);

private:
    Ref<Nerin::UITextView> m_nicknameText;
};

/// The modal in which the player types a friend's nickname.
class ChangeNicknameModalController final : public GuiController {
public:
    static void Describe(TypeBuilder<ChangeNicknameModalController>& type);

    // Passed to the error controller when saving fails; it is a message key and not the text
    // shown.
    static constexpr const char* SET_NICKNAME_ERROR_KEY = "set_friend_nickname_error_message";
    // Applied to the input field in Initialize as its character limit.
    static constexpr int MaxNicknameLength = 12;

    // onChangeNickname runs after a successful save and may be unset. onCloseComplete runs after
    // each close, including one without a save, so it is the place for clean-up.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& friendId, Callback<> onChangeNickname,
                    Callback<> onCloseComplete);
    /// Sends the text as typed, empty included; taps while a request is pending are ignored.
    void SubmitNickname();

private:
    Ref<LocalizedText> m_title;
    Ref<LocalizedText> m_nicknameTip;
    Ref<LocalizedText> m_okText;
    Ref<LocalizedText> m_cancelText;
    Ref<TextField> m_nicknameInput;

    Callback<> m_onChangeNickname;
    Ref<VeltrixFriendService> m_veltrixFriendService;
    std::string m_friendId;
    // Set while a save is in progress and empty otherwise, which makes it the guard against a
    // second request.
    Promises::Future<> m_submitPromise;
    Ref<ErrorControllerManager> m_errorControllerManager;
};

/// Opens the nickname modal.
class ChangeNicknameButton final : public Component {
public:
    static void Describe(TypeBuilder<ChangeNicknameButton>& type);

    void Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent, Callback<> onNicknameChange,
                    const std::string& friendId);
    // Does nothing while a modal from an earlier tap still exists.
    void OpenChangeNicknameModal();
    // Destroys the open nickname modal and clears m_changeNicknameController. It serves as the
    // modal's close-complete callback.
    void DestroyProfile();

    // Null until the modal is opened and again once it has closed.
    const Ref<ChangeNicknameModalController>& Modal() const { return m_changeNicknameController; }

private:
    Ref<LocalizedText> m_buttonText;
    // May be null, as Describe registers it as optional.
    Ref<LocalizedText> m_nicknameTipText;
    Ref<ChangeNicknameModalController> m_changeNicknameModalPrefab;

    Ref<ChangeNicknameModalController> m_changeNicknameController;
    // This and the fields below are kept from Initialize so that each new modal can be set up with
    // them.
    ServiceLocator m_serviceLocator;
    Ref<Transform> m_parent;
    Callback<> m_onNicknameChange;
    std::string m_friendId;
};

/// Removes the friend after a confirmation.
class RemoveFriendButton final : public Component {
public:
    static void Describe(TypeBuilder<RemoveFriendButton>& type);

    static constexpr const char* UNFRIEND_TITLE = "unfriend_veltrix_friend_title";
    static constexpr const char* UNFRIEND_DESC = "unfriend_veltrix_friend_tip";
    static constexpr const char* UNFRIEND_BUTTON = "unfriend_veltrix_friend_confirm_button";
    static constexpr const char* UNFRIEND_CANCEL = "veltrix_profile_no";
    static constexpr const char* REMOVE_FRIEND_ERROR_KEY = "remove_friend_error_message";

    // username and friendId are both strings with different uses: the first appears in the
    // confirmation, the second identifies the friend in the removal request.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& username, Ref<Transform> modalParent,
                    Callback<> onRemoveFriend, const std::string& friendId, bool sharedFriendGraphDisabled);
    // Only asks for confirmation; nothing is removed until ConfirmUnfriend runs.
    void OpenRemoveFriendModal();
    /// Taps while a removal is pending are ignored.
    void ConfirmUnfriend();
    // Close-complete callback of the confirmation. It destroys the modal's scene object and clears
    // the field, so that the next tap can open a new one.
    void DestroyController();

    const Ref<ConfirmModalController>& Confirmation() const { return m_confirmRemoveFriendController; }

private:
    Ref<ConfirmModalController> m_confirmRemoveFriendPrefab;
    Ref<LocalizedText> m_buttonText;

    ServiceLocator m_serviceLocator;
    Ref<ConfirmModalController> m_confirmRemoveFriendController;
    Ref<VeltrixFriendService> m_veltrixFriendService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Ref<CrossGameSocial::InputEventService> m_inputEventService;
    Ref<Transform> m_parent;
    Callback<> m_onRemoveFriend;
    std::string m_friendId;
    // Non-empty from the start of a removal until its success or failure handler runs;
    // ConfirmUnfriend returns early in that span.
    Promises::Future<> m_unfriendPromise;
    std::string m_username;
    // When true, the confirmation is opened without the UNFRIEND_DESC text.
    bool m_sharedFriendGraphDisabled = false;
};

/// A friend's settings: the nickname the player gives them, and removing them.
class FriendProfileSettingGuiController final : public GuiController {
public:
    static void Describe(TypeBuilder<FriendProfileSettingGuiController>& type);

    static constexpr const char* GENERIC_ERROR_KEY = "veltrix_profile_generic_error_message";

    // The two flags are adjacent bools and easy to swap. nicknameDisabled hides the nickname
    // button, while sharedFriendGraphDisabled only affects the text of the removal confirmation.
    void Initialize(const ServiceLocator& serviceLocator, Callback<> onClose, Callback<> onCloseComplete,
                    Callback<> onRemoveFriend, bool nicknameDisabled, bool sharedFriendGraphDisabled,
                    const std::string& friendId);
    /// Fetches the friend's profile again, after a nickname change.
    void UpdateWidgets();
    // Passes a completed removal on to the host and closes the settings. It sends no request
    // itself.
    void OnRemoveFriend();

    const Ref<ChangeNicknameButton>& NicknameButton() const { return m_changeNicknameButton; }
    const Ref<RemoveFriendButton>& RemoveButton() const { return m_removeFriendButton; }

private:
    Ref<Transform> m_modalParent;
    Ref<LocalizedText> m_settingTitle;
    Ref<NicknameDisplayWidget> m_nicknameDisplayWidget;
    Ref<ChangeNicknameButton> m_changeNicknameButton;
    Ref<RemoveFriendButton> m_removeFriendButton;
    // Its alpha hides the content while UpdateWidgets waits for the new profile.
    Ref<CanvasGroup> m_canvasGroup;

    ServiceLocator m_serviceLocator;
    // Supplies the cached profile for the first display and the fetch for the refresh after a
    // nickname change.
    Ref<FriendProfileService> m_friendProfileService;
    Ref<ErrorControllerManager> m_errorControllerManager;
    Callback<> m_onRemoveFriend;
    std::string m_friendId;
};

} // namespace Veltrix::Platform::CrossGameSocial

/*
 * Runs the settings of one friend: changing the nickname and removing the friend, each through a
 * modal that is created on demand and destroyed once it has closed.
 * FriendProfileSettingGuiController hands its ServiceLocator, modal parent and friend id to the
 * two buttons, and each button passes them on to its modal. Results travel back through callbacks:
 * a saved nickname leads to UpdateWidgets, which fetches the profile again, and a removal leads to
 * OnRemoveFriend, which tells the host and closes the settings. Both requests follow one pattern,
 * in which a stored promise blocks a second request and input events stay off until the answer
 * arrives.
 */
#include "platform/social/screens/profile/FriendProfileSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/TextField.h"
#include "platform/social/core/FriendServices.h"
#include "platform/social/core/PlayerProfileDetails.h"
#include "platform/social/core/ProfileServices.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "ui/kit/UITextView.h"

namespace Veltrix::Platform::CrossGameSocial {

void NicknameDisplayWidget::Describe(TypeBuilder<NicknameDisplayWidget>& type)
{
    type.Field<&NicknameDisplayWidget::m_nicknameText>();
}

void NicknameDisplayWidget::UpdateText(const std::string& username, const std::string& nickname)
{
    // With username Rook42, the nickname Ace is shown as "Ace" in quotes, while an empty nickname
    // gives Rook42 without quotes. The quotes thus tell a given nickname from the profile name.
    m_nicknameText->SetText(nickname.empty() ? username : "\"" + nickname + "\"");
}

void ChangeNicknameModalController::Describe(TypeBuilder<ChangeNicknameModalController>& type)
{
    type.Field<&ChangeNicknameModalController::m_title>()
        .Field<&ChangeNicknameModalController::m_nicknameTip>()
        .Field<&ChangeNicknameModalController::m_okText>()
        .Field<&ChangeNicknameModalController::m_cancelText>()
        .Field<&ChangeNicknameModalController::m_nicknameInput>()
        .Method<&ChangeNicknameModalController::SubmitNickname>()
        .Method<&ChangeNicknameModalController::Close>();
}

// Has to run before Open and SubmitNickname, because it supplies the friend id and the service the
// request needs. The base class is initialized first, with the input service from the locator.
void ChangeNicknameModalController::Initialize(const ServiceLocator& serviceLocator, const std::string& friendId,
                                               Callback<> onChangeNickname, Callback<> onCloseComplete)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    OnCloseComplete += std::move(onCloseComplete);
    m_onChangeNickname = std::move(onChangeNickname);
    m_friendId = friendId;
    // Labels are skipped when null, so a prefab may leave some out. The nickname input below has
    // no such check and must be bound.
    for (const Ref<LocalizedText>& label : {m_title, m_nicknameTip, m_okText, m_cancelText}) {
        if (label)
            label->Initialize(serviceLocator);
    }
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    m_veltrixFriendService = serviceLocator.TryGet<VeltrixFriendService>();
    // The length is bounded here, at the input field. SubmitNickname sends the field's text as it
    // stands, so a new way of setting the text has to respect MaxNicknameLength as well.
    m_nicknameInput->SetCharacterLimit(MaxNicknameLength);
}

void ChangeNicknameModalController::SubmitNickname()
{
    // The promise doubles as the pending flag. Both handlers below reset it; if one did not, every
    // later tap would be dropped here.
    if (m_submitPromise)
        return;
    // Input goes off before the request starts, so that the modal cannot be closed or edited by
    // the player while the answer is outstanding. Each handler has to turn it on again.
    InputEventService->EnableInputEvents(false);
    m_submitPromise = m_veltrixFriendService->SetFriendNickname(m_friendId, m_nicknameInput->GetText());
    m_submitPromise
        .OnSucceeded({this,
                      [this] {
                          // The order matters. Input comes back on before the callback, because
                          // the callback leads to UpdateWidgets in the settings controller, which
                          // turns input off again for its own fetch. Enabling input after the
                          // callback would cut that hold short.
                          m_submitPromise = {};
                          InputEventService->EnableInputEvents(true);
                          if (m_onChangeNickname)
                              m_onChangeNickname();
                          Close();
                      }})
        .OnFailed({this,
                   [this](const Promises::Failure&) {
                       // The modal is not closed here, so the typed text stays in the field and
                       // the player can submit again.
                       m_submitPromise = {};
                       InputEventService->EnableInputEvents(true);
                       m_errorControllerManager->Show(SET_NICKNAME_ERROR_KEY, true);
                   }})
        .Dispose();
}

void ChangeNicknameButton::Describe(TypeBuilder<ChangeNicknameButton>& type)
{
    // Optional matches the null check in Initialize: the tip text may be left unbound, while the
    // button text is used unchecked.
    type.Field<&ChangeNicknameButton::m_buttonText>()
        .Field<&ChangeNicknameButton::m_nicknameTipText>(Optional)
        .Field<&ChangeNicknameButton::m_changeNicknameModalPrefab>()
        .Method<&ChangeNicknameButton::OpenChangeNicknameModal>();
}

// Stores what the modal will need later, since the modal does not exist until
// OpenChangeNicknameModal creates it.
void ChangeNicknameButton::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                                      Callback<> onNicknameChange, const std::string& friendId)
{
    m_serviceLocator = serviceLocator;
    m_parent = std::move(modalParent);
    m_onNicknameChange = std::move(onNicknameChange);
    m_friendId = friendId;
    m_buttonText->Initialize(serviceLocator);
    if (m_nicknameTipText)
        m_nicknameTipText->Initialize(serviceLocator);
}

void ChangeNicknameButton::OpenChangeNicknameModal()
{
    // Allows one modal at a time. The field is cleared by DestroyProfile, which runs when the
    // modal has finished closing, so a tap during the closing transition is ignored too.
    if (m_changeNicknameController)
        return;
    m_changeNicknameController = Instantiate(m_changeNicknameModalPrefab, m_parent);
    // The callback is passed on as a copy and not moved, because the button can open a fresh modal
    // later and needs it again. DestroyProfile goes in as the close-complete callback, so the
    // object is destroyed after the transition and not in the middle of it.
    m_changeNicknameController->Initialize(m_serviceLocator, m_friendId, m_onNicknameChange,
                                           {this, &ChangeNicknameButton::DestroyProfile});
    m_changeNicknameController->Open();
}

// Destroys the nickname modal, not a profile. Resetting the field afterwards is what lets
// OpenChangeNicknameModal create the next one; calling this with no modal open does nothing
// harmful to the state, as the field simply stays null.
void ChangeNicknameButton::DestroyProfile()
{
    if (m_changeNicknameController)
        Destroy(&m_changeNicknameController->GetSceneObject());
    m_changeNicknameController = nullptr;
}

void RemoveFriendButton::Describe(TypeBuilder<RemoveFriendButton>& type)
{
    type.Field<&RemoveFriendButton::m_confirmRemoveFriendPrefab>()
        .Field<&RemoveFriendButton::m_buttonText>()
        .Method<&RemoveFriendButton::OpenRemoveFriendModal>();
}

// The username is the one known at this moment and is used later as an argument of the
// confirmation's title. Nothing else here updates it, so a changed name needs another Initialize.
void RemoveFriendButton::Initialize(const ServiceLocator& serviceLocator, const std::string& username,
                                    Ref<Transform> modalParent, Callback<> onRemoveFriend, const std::string& friendId,
                                    bool sharedFriendGraphDisabled)
{
    m_serviceLocator = serviceLocator;
    m_username = username;
    m_parent = std::move(modalParent);
    m_onRemoveFriend = std::move(onRemoveFriend);
    m_friendId = friendId;
    m_sharedFriendGraphDisabled = sharedFriendGraphDisabled;
    m_veltrixFriendService = serviceLocator.TryGet<VeltrixFriendService>();
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    m_inputEventService = serviceLocator.TryGet<CrossGameSocial::InputEventService>();
    m_buttonText->Initialize(serviceLocator);
}

void RemoveFriendButton::OpenRemoveFriendModal()
{
    if (m_confirmRemoveFriendController)
        return;
    m_confirmRemoveFriendController = Instantiate(m_confirmRemoveFriendPrefab, m_parent);
    // The confirmation gets ConfirmUnfriend as its action and DestroyController for its clean-up.
    // UNFRIEND_DESC is passed only while the shared friend graph is enabled; the title with the
    // username is used in both cases.
    m_confirmRemoveFriendController->Initialize(
        m_serviceLocator, UNFRIEND_CANCEL, UNFRIEND_BUTTON, {this, &RemoveFriendButton::ConfirmUnfriend},
        {this, &RemoveFriendButton::DestroyController}, std::nullopt, UNFRIEND_TITLE, {m_username},
        m_sharedFriendGraphDisabled ? "" : UNFRIEND_DESC, {});
    m_confirmRemoveFriendController->Open();
}

// Runs when the player confirms. The chain on success is this button, then OnRemoveFriend of the
// settings controller, then the host's callback, and at last the closing of the confirmation.
void RemoveFriendButton::ConfirmUnfriend()
{
    if (m_unfriendPromise)
        return;
    m_inputEventService->EnableInputEvents(false);
    m_unfriendPromise = m_veltrixFriendService->RemoveFriend(m_friendId);
    m_unfriendPromise
        .OnSucceeded({this,
                      [this] {
                          // The pending state is undone before the callback, so the code it calls
                          // finds input enabled and no removal in progress.
                          m_unfriendPromise = {};
                          m_inputEventService->EnableInputEvents(true);
                          if (m_onRemoveFriend)
                              m_onRemoveFriend();
                          // Checked because the callback above runs other controllers' code first,
                          // and DestroyController may have cleared the field by then.
                          if (m_confirmRemoveFriendController)
                              m_confirmRemoveFriendController->Close();
                      }})
        .OnFailed({this,
                   [this](const Promises::Failure&) {
                       // The confirmation stays open after a failure, and with the promise reset
                       // the player can confirm again.
                       m_unfriendPromise = {};
                       m_inputEventService->EnableInputEvents(true);
                       m_errorControllerManager->Show(REMOVE_FRIEND_ERROR_KEY, true);
                   }})
        .Dispose();
}

// Clean-up for the confirmation modal. Setting the field to null reopens the way for
// OpenRemoveFriendModal, which returns early while a controller is stored.
void RemoveFriendButton::DestroyController()
{
    if (m_confirmRemoveFriendController)
        Destroy(&m_confirmRemoveFriendController->GetSceneObject());
    m_confirmRemoveFriendController = nullptr;
}

void FriendProfileSettingGuiController::Describe(TypeBuilder<FriendProfileSettingGuiController>& type)
{
    using Self = FriendProfileSettingGuiController;
    type.Field<&Self::m_modalParent>()
        .Field<&Self::m_settingTitle>()
        .Field<&Self::m_nicknameDisplayWidget>()
        .Field<&Self::m_changeNicknameButton>()
        .Field<&Self::m_removeFriendButton>()
        .Field<&Self::m_canvasGroup>();
}

// Prepares the screen from the cached profile without a fetch of its own, so the friend's profile
// should have been loaded before. The friend id reaches both buttons, and their modals are placed
// under this screen's m_modalParent.
void FriendProfileSettingGuiController::Initialize(const ServiceLocator& serviceLocator, Callback<> onClose,
                                                   Callback<> onCloseComplete, Callback<> onRemoveFriend,
                                                   bool nicknameDisabled, bool sharedFriendGraphDisabled,
                                                   const std::string& friendId)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    OnClose += std::move(onClose);
    OnCloseComplete += std::move(onCloseComplete);
    m_onRemoveFriend = std::move(onRemoveFriend);
    m_friendId = friendId;
    m_serviceLocator = serviceLocator;
    m_friendProfileService = serviceLocator.TryGet<FriendProfileService>();
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();
    // Closing the settings also closes an error that is still showing. The handler is added after
    // the host's onClose.
    if (m_errorControllerManager)
        OnClose += {m_errorControllerManager.Get(), &ErrorControllerManager::ForceClose};
    m_settingTitle->Initialize(serviceLocator);

    // May hold nothing. In that case the name display is left as it is and the remove button
    // receives an empty username.
    const auto& profile = m_friendProfileService->CachedPlayerProfile();
    // With nicknames disabled the button is deactivated and never initialized, and the name
    // display is not filled either. The remove button below is set up in both cases.
    m_changeNicknameButton->GetSceneObject().SetActive(!nicknameDisabled);
    if (!nicknameDisabled) {
        m_changeNicknameButton->Initialize(serviceLocator, m_modalParent,
                                           {this, &FriendProfileSettingGuiController::UpdateWidgets}, friendId);
        if (profile)
            m_nicknameDisplayWidget->UpdateText(profile->Name(), profile->Nickname());
    }
    m_removeFriendButton->Initialize(serviceLocator, profile ? profile->Name() : std::string(), m_modalParent,
                                     {this, &FriendProfileSettingGuiController::OnRemoveFriend}, friendId,
                                     sharedFriendGraphDisabled);
}

// Reached through the nickname button's callback once a new nickname has been saved. The content
// is hidden and input held while the fetch runs, so the old name is not seen next to the saved
// change. Only the name display is redrawn; the remove button uses the profile name, which a
// nickname does not alter.
void FriendProfileSettingGuiController::UpdateWidgets()
{
    m_canvasGroup->SetAlpha(0);
    InputEventService->EnableInputEvents(false);
    m_friendProfileService->GetFriendProfile()
        .OnSucceeded({this,
                      [this](const PlayerProfileDetails& profile) {
                          m_nicknameDisplayWidget->UpdateText(profile.Name(), profile.Nickname());
                          m_canvasGroup->SetAlpha(1);
                      }})
        .OnFailed(
            {this, [this](const Promises::Failure&) { m_errorControllerManager->Show(GENERIC_ERROR_KEY, false); }})
        .OnCompleted({this, [this] { InputEventService->EnableInputEvents(true); }})
        .Dispose();
}

// Called by the remove button after the service has confirmed the removal. The host hears of it
// before this screen starts to close.
void FriendProfileSettingGuiController::OnRemoveFriend()
{
    if (m_onRemoveFriend)
        m_onRemoveFriend();
    Close();
}

} // namespace Veltrix::Platform::CrossGameSocial

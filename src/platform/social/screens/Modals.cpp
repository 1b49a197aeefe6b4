/*
 * Fills the module's message, confirmation and error dialogs, and manages the lifetime of the
 * confirmation and the error toast. A dialog's Initialize passes the input service to
 * GuiController, adds the close handler and sets the labels; opening is a separate call that comes
 * after it. SwitchAppModalController and ErrorControllerManager each hold one instance in a member
 * that doubles as the "already showing" flag. The close-complete handler destroys the object and
 * clears that member, which lets the next one open.
 */
#include "platform/social/screens/Modals.h"

#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Drawable.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/Scheduler.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/InputEventService.h"
#include "ui/kit/UITextView.h"

namespace Veltrix::Platform::CrossGameSocial {

namespace {

/// Hides the label for an empty key, else shows it with the key's text.
void ShowOrHide(const Ref<LocalizedText>& label, const ServiceLocator& serviceLocator, const std::string& key,
                std::vector<Text::FormatArgument> args)
{
    // The label is optional: without one there is nothing to show or hide.
    if (!label)
        return;
    // Activity is set both ways, so a label hidden by an earlier empty key comes back when a key
    // is given.
    label->GetSceneObject().SetActive(!key.empty());
    if (!key.empty())
        label->InitializeWithKey(serviceLocator, key, std::move(args));
}

} // namespace

void MessageModalController::Describe(TypeBuilder<MessageModalController>& type)
{
    type.Field<&MessageModalController::m_titleText>()
        .Field<&MessageModalController::m_messageText>()
        .Field<&MessageModalController::m_closeText>()
        .Method<&MessageModalController::ClickClose>();
}

void MessageModalController::Initialize(const ServiceLocator& serviceLocator, const std::string& closeKey,
                                        const std::string& titleKey, std::vector<Text::FormatArgument> titleArgs,
                                        const std::string& messageKey, std::vector<Text::FormatArgument> messageArgs,
                                        Callback<> onCloseComplete, Callback<> onClose)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    OnCloseComplete += std::move(onCloseComplete);
    m_onClose = std::move(onClose);
    ShowOrHide(m_titleText, serviceLocator, titleKey, std::move(titleArgs));
    ShowOrHide(m_messageText, serviceLocator, messageKey, std::move(messageArgs));
    // This bypasses ShowOrHide, so an empty close key does not hide the button's label.
    if (m_closeText)
        m_closeText->InitializeWithKey(serviceLocator, closeKey);
}

void MessageModalController::ClickClose()
{
    m_onClose();
}

void ConfirmModalController::Describe(TypeBuilder<ConfirmModalController>& type)
{
    type.Field<&ConfirmModalController::m_titleText>()
        .Field<&ConfirmModalController::m_descriptionText>()
        .Field<&ConfirmModalController::m_confirmText>()
        .Field<&ConfirmModalController::m_cancelText>()
        .Field<&ConfirmModalController::m_confirmButtonImage>()
        .Method<&ConfirmModalController::Confirm>()
        .Method<&ConfirmModalController::Cancel>();
}

void ConfirmModalController::Initialize(const ServiceLocator& serviceLocator, const std::string& cancelKey,
                                        const std::string& confirmKey, Callback<> onConfirm, Callback<> onCloseComplete,
                                        std::optional<Color32> buttonColor, const std::string& titleKey,
                                        std::vector<Text::FormatArgument> titleArgs, const std::string& descriptionKey,
                                        std::vector<Text::FormatArgument> descriptionArgs)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    OnCloseComplete += std::move(onCloseComplete);
    m_onConfirm = std::move(onConfirm);
    if (m_confirmButtonImage)
        m_confirmButtonImage->SetColor(buttonColor.value_or(CrossGameSocialConstants::DefaultColor).ToColor());
    ShowOrHide(m_titleText, serviceLocator, titleKey, std::move(titleArgs));
    ShowOrHide(m_descriptionText, serviceLocator, descriptionKey, std::move(descriptionArgs));
    // The button labels skip ShowOrHide: with an empty key they stay visible and keep the key they
    // had, whereas an empty title or description disappears.
    if (m_confirmText)
        m_confirmText->InitializeWithKey(serviceLocator, confirmKey);
    if (m_cancelText)
        m_cancelText->InitializeWithKey(serviceLocator, cancelKey);
}

void ConfirmModalController::Confirm()
{
    // The modal stays open here. Whoever supplied the callback decides whether to close it, as
    // SwitchAppModalController does.
    m_onConfirm();
}

void SwitchAppModalController::Describe(TypeBuilder<SwitchAppModalController>& type)
{
    type.Field<&SwitchAppModalController::m_confirmSwitchPrefab>().Field<&SwitchAppModalController::m_modalParent>();
}

void SwitchAppModalController::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                                          std::string callingAppKey)
{
    // Kept because each confirmation is initialized later, when the player picks a game.
    m_serviceLocator = serviceLocator;
    m_modalParent = std::move(modalParent);
    m_callingAppKey = std::move(callingAppKey);
    m_localizationManager = serviceLocator.TryGet<Internal::ILocalizationManager>();
    m_appInfoList = serviceLocator.TryGet<AppInfoList>();
}

std::string SwitchAppModalController::GameTitle(const std::string& appKey) const
{
    // An unknown game or a missing localization manager gives an empty title, and the confirmation
    // still opens with that gap in its text.
    const AppInfo* info = m_appInfoList ? m_appInfoList->GetInfoForApp(appKey) : nullptr;
    return info && m_localizationManager ? m_localizationManager->Localize(info->GameTitleKey) : std::string();
}

void SwitchAppModalController::OpenConfirmSwitchController(const std::string& appKey)
{
    // While a confirmation exists, a further request is dropped, even one for a different game.
    // The member is cleared only when closing completes, so this also covers the time the modal
    // takes to close.
    if (m_confirmSwitchController || !m_confirmSwitchPrefab)
        return;
    m_confirmSwitchController = Instantiate(m_confirmSwitchPrefab, m_modalParent);
    const std::string targetTitle = GameTitle(appKey);
    const std::string ownTitle = GameTitle(m_callingAppKey);
    // Without a manager the constant itself stands in for the store's name.
    const std::string storeName = m_localizationManager
                                      ? m_localizationManager->Localize(CrossGameSocialConstants::AndroidAppStore)
                                      : CrossGameSocialConstants::AndroidAppStore;
    // The callbacks capture this local reference, so they act on the confirmation they were made
    // for, whatever the member holds by then.
    const Ref<ConfirmModalController> confirmation = m_confirmSwitchController;
    // Confirming closes the modal and then opens the store page; cancelling only closes it. Both
    // ways end in the second callback, which destroys the object. The title text receives the
    // target game and the store, and the description receives the calling game as a third
    // argument.
    confirmation->Initialize(m_serviceLocator, SwitchAppCancelKey, SwitchAppConfirmKey,
                             {this,
                              [this, confirmation, appKey] {
                                  confirmation->Close();
                                  OpenApplication(appKey);
                              }},
                             {this,
                              [this, confirmation] {
                                  Destroy(&confirmation->GetSceneObject());
                                  // The member is cleared only if it still refers to this
                                  // confirmation, so another one stored there would be left alone.
                                  if (m_confirmSwitchController == confirmation)
                                      m_confirmSwitchController = nullptr;
                              }},
                             std::nullopt, SwitchAppTitleKey, {targetTitle, storeName}, SwitchAppDescKey,
                             {targetTitle, storeName, ownTitle});
    // Opened last, once the texts and both callbacks are in place.
    confirmation->Open();
}

void SwitchAppModalController::OpenApplication(const std::string& appKey)
{
    const AppInfo* info = m_appInfoList ? m_appInfoList->GetInfoForApp(appKey) : nullptr;
    // The catalogue is looked up again on confirmation, since only the app key was carried through
    // the callback.
    if (!info)
        return;
    if (const std::string url = info->GetApplicationUrl(); !url.empty())
        Application::OpenUrl(url);
}

void ErrorToastController::Describe(TypeBuilder<ErrorToastController>& type)
{
    type.Field<&ErrorToastController::m_errorText>()
        .Field<&ErrorToastController::m_scheduler>()
        .Field<&ErrorToastController::m_secondsBeforeDismiss>();
}

void ErrorToastController::Initialize(const ServiceLocator& serviceLocator, Callback<> onCloseComplete,
                                      const std::string& key, bool shouldAutoDismiss)
{
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    OnCloseComplete += std::move(onCloseComplete);
    // The timer hangs on the end of the opening, so the time spent opening does not shorten the
    // time the toast can be read. With the default of 3 seconds, it starts to close 3 seconds
    // after it is fully open.
    if (shouldAutoDismiss)
        OnOpenComplete += {this, &ErrorToastController::DismissInSeconds};
    if (m_errorText)
        m_errorText->InitializeWithKey(serviceLocator, key);
}

void ErrorToastController::DismissInSeconds()
{
    // A scheduler assigned to the field is preferred; otherwise one is found or added on the
    // toast's own object and kept.
    if (!m_scheduler)
        m_scheduler = GetSceneObject().GetOrAddComponent<Internal::Scheduler>();
    m_scheduler->RunActionInSeconds(m_secondsBeforeDismiss, {this, &ErrorToastController::Close}).Dispose();
}

void ErrorControllerManager::Describe(TypeBuilder<ErrorControllerManager>& type)
{
    type.Field<&ErrorControllerManager::m_errorPrefab>();
}

void ErrorControllerManager::Show(const std::string& key, bool shouldAutoDismiss)
{
    // The toast already showing keeps its own text and timer; the new key is not queued.
    if (m_instance || !m_errorPrefab)
        return;
    m_instance = Instantiate(m_errorPrefab, Ref<Transform>(&GetTransform()));
    // Initialize has to come before Open, because it attaches the handler that starts the dismiss
    // timer when opening completes. Hide is passed as the close-complete handler, so the toast is
    // destroyed however it was closed.
    m_instance->Initialize(m_serviceLocator, {this, &ErrorControllerManager::Hide}, key, shouldAutoDismiss);
    m_instance->Open();
}

void ErrorControllerManager::Hide()
{
    if (m_instance) {
        Destroy(&m_instance->GetSceneObject());
        // Clearing the member lets Show create the next toast and makes a repeated Hide harmless.
        m_instance = nullptr;
    }
}

void ErrorControllerManager::ForceClose()
{
    // The member stays set until closing completes and Hide runs, so an error raised in between is
    // still dropped.
    if (m_instance)
        m_instance->Close();
}

} // namespace Veltrix::Platform::CrossGameSocial

#pragma once

#include "engine/math/Color.h"
#include "platform/social/core/ServiceLocator.h"
#include "platform/social/screens/GuiController.h"
#include "platform/social/screens/LocalizedText.h"

#include <optional>

namespace Engine {
class Drawable;
}

namespace Veltrix::Platform::CrossGameSocial {

class AppInfoList;

namespace Internal {
class Scheduler;
}

/// A title, a message and one close button. The close button only calls `onClose`: the owner closes the modal there.
class MessageModalController final : public GuiController {
public:
    static void Describe(TypeBuilder<MessageModalController>& type);

    /// An empty title or message key hides its label; an empty close key keeps the one set on the button.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& closeKey, const std::string& titleKey,
                    std::vector<Text::FormatArgument> titleArgs, const std::string& messageKey,
                    std::vector<Text::FormatArgument> messageArgs, Callback<> onCloseComplete, Callback<> onClose);
    void ClickClose();

private:
    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_messageText;
    Ref<LocalizedText> m_closeText;
    Callback<> m_onClose;
};

/// A title, a description, a tinted confirm button and a cancel button. Confirm only calls `onConfirm`; cancel closes.
class ConfirmModalController final : public GuiController {
public:
    static void Describe(TypeBuilder<ConfirmModalController>& type);

    /// Without a colour the confirm button takes the module's default tint.
    void Initialize(const ServiceLocator& serviceLocator, const std::string& cancelKey, const std::string& confirmKey,
                    Callback<> onConfirm, Callback<> onCloseComplete, std::optional<Color32> buttonColor,
                    const std::string& titleKey, std::vector<Text::FormatArgument> titleArgs,
                    const std::string& descriptionKey, std::vector<Text::FormatArgument> descriptionArgs);
    void Confirm();
    void Cancel() { Close(); }

private:
    Ref<LocalizedText> m_titleText;
    Ref<LocalizedText> m_descriptionText;
    Ref<LocalizedText> m_confirmText;
    Ref<LocalizedText> m_cancelText;
    Ref<Drawable> m_confirmButtonImage;
    Callback<> m_onConfirm;
};

/// Asks before it sends the player to another game's store page. At most one confirmation is open.
class SwitchAppModalController final : public Component {
public:
    static void Describe(TypeBuilder<SwitchAppModalController>& type);

    static constexpr const char* SwitchAppTitleKey = "confirm_switch_app_store_title";
    static constexpr const char* SwitchAppDescKey = "confirm_switch_app_store_description";
    static constexpr const char* SwitchAppConfirmKey = "veltrix_profile_switch";
    static constexpr const char* SwitchAppCancelKey = "veltrix_profile_no";

    /// The locator must hold the module's localization manager, its input service and the game catalogue.
    void Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent, std::string callingAppKey);
    void OpenConfirmSwitchController(const std::string& appKey);
    /// Opens the game's store page; nothing for a game the catalogue lacks or one without a page.
    void OpenApplication(const std::string& appKey);

    const Ref<ConfirmModalController>& OpenConfirmation() const { return m_confirmSwitchController; }

private:
    std::string GameTitle(const std::string& appKey) const;

    Ref<ConfirmModalController> m_confirmSwitchPrefab;
    ServiceLocator m_serviceLocator;
    Ref<Internal::ILocalizationManager> m_localizationManager;
    Ref<Transform> m_modalParent;
    Ref<ConfirmModalController> m_confirmSwitchController;
    Ref<AppInfoList> m_appInfoList;
    std::string m_callingAppKey;
};

/// A toast with an error text, closed by its own control, the back key, its timer or its manager.
class ErrorToastController final : public GuiController {
public:
    static void Describe(TypeBuilder<ErrorToastController>& type);

    void Initialize(const ServiceLocator& serviceLocator, Callback<> onCloseComplete, const std::string& key,
                    bool shouldAutoDismiss);

private:
    void DismissInSeconds();

    Ref<LocalizedText> m_errorText;
    Ref<Internal::Scheduler> m_scheduler;
    float m_secondsBeforeDismiss = 3;
};

/// Keeps at most one error toast on a screen: a second error while one shows is dropped.
class ErrorControllerManager final : public Component {
public:
    static void Describe(TypeBuilder<ErrorControllerManager>& type);

    void Initialize(const ServiceLocator& serviceLocator) { m_serviceLocator = serviceLocator; }
    void Show(const std::string& key, bool shouldAutoDismiss);
    /// Destroys the toast, if any.
    void Hide();
    /// Closes the toast, if any; its closing then destroys it.
    void ForceClose();

    const Ref<ErrorToastController>& Toast() const { return m_instance; }

private:
    Ref<ErrorToastController> m_errorPrefab;
    Ref<ErrorToastController> m_instance;
    ServiceLocator m_serviceLocator;
};

} // namespace Veltrix::Platform::CrossGameSocial

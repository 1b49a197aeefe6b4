#pragma once

#include "ui/modals/AlertModalBase.h"

namespace Nerin {
class UIButton;
}

namespace Tavro {

class UIButton;

/// The general alert: a question or a notice, with confirm and cancel.
///
///     Present<AlertModalViewController>(true, AlertModalViewController::With({.Title = ..., .Callback = ...}));
class AlertModalViewController final : public AlertModalBase {
public:
    /// The texts are shown as given.
    struct Options {
        std::string Title;
        std::string Description;
        bool IsDangerous = false;       ///< The dangerous confirm button takes the normal one's place.
        bool HideCancelButton = false;  ///< And the dismiss buttons.
        bool HideConfirmButton = false; ///< Only the normal one.
        bool IsPersistentModal = false; ///< Answers do not dismiss it.
        Engine::Callback<> Callback;
        Engine::Callback<> CancelCallback;
        std::string CancelButtonText; ///< Empty keeps the template's, as for the next.
        std::string ConfirmButtonText;
    };

    static void Describe(TypeBuilder<AlertModalViewController>& type);

    // Preparations to present it with.
    static Nerin::ControllerPreparation<AlertModalViewController> With(Options options);
    static Nerin::ControllerPreparation<AlertModalViewController> ForDisabledFeature(const std::string& titleID,
                                                                                     const std::string& descriptionID);

    void Prepare(Options options);
    void OnConfirm() { Answer(m_options.Callback, m_options.IsPersistentModal); }
    void OnCancel() { Answer(m_options.CancelCallback, m_options.IsPersistentModal); }

private:
    void ViewWillLoad() override;

    Ref<UIButton> m_cancelButton;
    Ref<UIButton> m_confirmButton;
    Ref<UIButton> m_dangerousConfirmButton;
    std::vector<Ref<Nerin::UIButton>> m_dismissButtons;
    Options m_options;
};

} // namespace Tavro

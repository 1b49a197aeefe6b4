#pragma once

#include "engine/ui/widgets/TextField.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class LocalizedTextMesh;
class UIButton;

/// Asks the player for one line of text.
class InputViewController final : public UIViewController {
public:
    /// An empty placeholder, text or confirm text keeps the template's.
    struct InputConfiguration {
        std::string Title;
        std::string Placeholder; ///< A string id.
        std::string Text;
        TextContentType ContentType = TextContentType::Standard;
        std::string ConfirmText;
        int CharacterLimit = 0; ///< 0 for no limit, and no counter.
        std::string Description;
        Callback<void(const std::string&)> OnConfirm; ///< Gets the text, escaped for markup, once the modal has closed.
    };

    static void Describe(TypeBuilder<InputViewController>& type);

    void Prepare(InputConfiguration configuration);

private:
    void ViewDidLoad() override;
    void ConfigureViews() override;

    void OnInputDidChange(const std::string& input);
    void ConfirmDidClick();
    void CloseButtonDidClick() { Close({}); }
    void Close(Callback<> onClosed);

    Ref<TextField> m_inputField;
    Ref<LocalizedTextMesh> m_inputPlaceholderText;
    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_characterLimitTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<UIButton> m_confirmButton;
    Ref<UIButton> m_closeButton;
    InputConfiguration m_configuration;
    bool m_isClosing = false;
};

} // namespace Tavro

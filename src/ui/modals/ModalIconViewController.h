#pragma once

#include "ui/api/icons/UIIconType.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Label;
}

namespace Tavro {

class UIButton;
class UIIconImageView;
class UILocalizedTextView;

/// What an icon modal shows. The title and the description are string ids or plain texts.
struct ModalIconConfig {
    std::string ButtonText = "Confirm";
    std::string Description = "The modal config does not initialized properly";
    UIIconType IconType = UIIconType::None;
    std::string IconOverlayText;
    Callback<> OnButtonClicked; ///< Runs once the dismissal has begun.
    bool ShowOverlay = false;
    std::string Title = "Unknown Config";
};

/// A notice with an icon and one button.
class ModalIconViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<ModalIconViewController>& type);

    void Prepare(const ModalIconConfig& config);
    void OnConfirm();

private:
    void ViewWillLoad() override;
    void ConfigureViews() override {}

    Ref<UILocalizedTextView> m_title;
    Ref<UILocalizedTextView> m_description;
    Ref<UIButton> m_confirm;
    Ref<SceneObject> m_iconParent;
    Ref<Label> m_iconOverlay;
    Ref<UIIconImageView> m_uiIconImageView;
    Callback<> m_onConfirmAction;
};

} // namespace Tavro

#pragma once

#include "ui/screens/UIViewController.h"

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

class UIButton;

/// Names the player that a friend code found, and asks whether to invite them.
class FoundPlayerModalViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<FoundPlayerModalViewController>& type);

    void Prepare(const std::string& playerName, Callback<> callback);
    void OnConfirmDidTap();
    void OnCloseDidTap();

protected:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override {}

private:
    Ref<Nerin::UITextView> m_playerNameTextView;
    Ref<UIButton> m_confirmButton;
    Ref<UIButton> m_closeButton;
    Callback<> m_confirmCallback;
};

} // namespace Tavro

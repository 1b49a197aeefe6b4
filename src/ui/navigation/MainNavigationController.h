#pragma once

#include "engine/object/Event.h"
#include "ui/kit/navigation/UINavigationController.h"

namespace Tavro {

class UIButton;

/// The game's navigation stack, with a button that closes all of it while the first screen is on top.
class MainNavigationController : public Nerin::UINavigationController {
public:
    static void Describe(TypeBuilder<MainNavigationController>& type);

    /// Pushes a copy of the template, in place of the authored first screen.
    template <class T>
    void SetInitialViewController(const Ref<T>& viewController, Nerin::ControllerPreparation<T> preparation = {})
    {
        m_initialViewController = nullptr;
        Push(viewController, true, std::move(preparation));
    }
    template <class T>
    void SetInitialViewController(Nerin::ControllerPreparation<T> preparation = {})
    {
        m_initialViewController = nullptr;
        Push<T>(true, std::move(preparation));
    }

    /// Until this is set the button is hidden.
    std::optional<bool> ShouldShowDismissButton() const { return m_shouldShowDismissButton; }
    void SetShouldShowDismissButton(bool shouldShow);

    const Ref<UIButton>& DismissButton() const { return m_dismissButton; }
    const Ref<Nerin::UIView>& BackgroundImageView() const { return m_backgroundImageView; }
    const Ref<Nerin::UIView>& ForegroundHeaderMaskView() const { return m_foregroundHeaderMaskView; }

    Event<MainNavigationController&> OnDismiss;

protected:
    void ViewDidLoad() override;

    virtual void OnDismissButtonClicked();

private:
    Ref<UIButton> m_dismissButton;
    Ref<Nerin::UIView> m_backgroundImageView;
    Ref<Nerin::UIView> m_foregroundHeaderMaskView;
    std::optional<bool> m_shouldShowDismissButton;
};

} // namespace Tavro

#pragma once

#include "engine/reflect/AuthoredEvent.h"
#include "ui/kit/UIViewController.h"

namespace Tavro {

class SignalBus;

/// The base of the game's screens. It signals its life cycle, from which the UI manager builds its stack, and
/// answers the back key. It takes no tap until it has appeared. See docs/ui.md.
class UIViewController : public Nerin::UIViewController {
public:
    static void Describe(TypeBuilder<UIViewController>& type);

    bool AllowAndroidBackDismiss() const { return m_allowAndroidBackDismiss; }
    AuthoredEvent<>& OnBackDismiss() { return m_onBackDismiss; }
    /// Whether the UI counts as blocking while this controller is open.
    virtual bool ViewIsBlocked() const { return m_viewIsBlocked; }

    void Show(bool animates = true, Callback<> onComplete = {}) override;
    void ViewWillDisappear() override;

    virtual void BackDismiss();
    /// Closes what this screen, or one that encloses it, has open over itself, such as a web page, and says whether
    /// there was anything. The back key closes that first, also on a screen that it may not dismiss.
    virtual bool CloseOpenPanel();
    /// Dismisses this controller and passes the back key on to the enclosing one.
    void BackDismissRecursively();
    /// Dismisses this controller and all that enclose it, whatever their flags.
    void DismissRecursively();

protected:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;

    /// After every completed Show.
    virtual void OnShown() {}
    /// Once, before the first frame and after the presenter's preparation.
    virtual void ConfigureViews() = 0;

    Ref<UIViewController> TavroParent() const { return ParentViewController().As<UIViewController>(); }
    /// Tells the player that a feature is switched off.
    void OnAccessingDisabledFeatureModal(const std::string& titleID, const std::string& descriptionID);

    /// Empty in a controller that was never injected.
    Ref<SignalBus> m_signalBus;

private:
    template <class Signal>
    void Announce();
    Ref<UIViewController> EnclosingController() const;
    /// While it fades in, the screen's widgets take no input.
    void HoldTaps();
    void TakeTaps();

    AuthoredEvent<> m_onBackDismiss;
    bool m_allowAndroidBackDismiss = true;
    bool m_backDismissRecursively = false;
    bool m_viewIsBlocked = true;
    bool m_holdsTaps = false;
};

} // namespace Tavro

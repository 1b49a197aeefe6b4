#pragma once

#include "ar/api/ARSignals.h"
#include "ar/api/moments/IARMomentDebugSettingsScreen.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class UIView;
}

namespace Tavro {

class IARHitTestController;
class IARMomentSystemService;
class UIButton;

/// The controls over an AR moment: aim at the floor, then enter; exit, reset and skip.
class ARMomentDebugBootstrapViewController final : public UIViewController,
                                                   public ISignalListener<ARDidDetectHitTestSignal> {
public:
    static void Describe(TypeBuilder<ARMomentDebugBootstrapViewController>& type);

    void Prepare(Callback<> onEnter, Callback<> onExit, Callback<> onReset, Callback<> onSkip);
    /// Back to aiming, as at load: hit tests on, no taps counted, the enter button hidden.
    void Initialize();
    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override;

protected:
    void ConfigureViews() override {}
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;

private:
    void SubscribeButtons(bool isSubscribing);
    void ResetCounter();
    /// Hides the enter button, or shows it, and fades the instruction the other way.
    void SetEnterButtonShown(bool isShown, bool isForced);
    void OnEnterTapped();
    void OnExitTapped();
    void OnResetTapped();
    void OnSkipTapped();

    Ref<UIButton> m_enterButton;
    Ref<UIButton> m_exitButton;
    Ref<UIButton> m_resetButton;
    Ref<UIButton> m_skipButton;
    Ref<Nerin::UIView> m_instructionObject;
    /// What the designer sees in the editor only; gone before the screen loads.
    Ref<SceneObject> m_debugGroupObject;
    int m_enableAfterTapCount = 1;
    Ref<IARHitTestController> m_hitTestController;
    Callback<> m_onEnter;
    Callback<> m_onExit;
    Callback<> m_onReset;
    Callback<> m_onSkip;
    int m_tapCount = 0;
    bool m_isAccepted = false;
};

/// Lists the AR moments on offer; a tap starts one.
class ARMomentDebugSettingsViewController final : public UIViewController, public IARMomentDebugSettingsScreen {
public:
    static void Describe(TypeBuilder<ARMomentDebugSettingsViewController>& type);

protected:
    void ConfigureViews() override;
    void ViewWillUnload() override;

private:
    Ref<UIButton> m_templateARLaunchButton;
    Ref<Transform> m_arLaunchButtonsGroup;
    Ref<IARMomentSystemService> m_arMomentSystem;
    std::vector<Ref<UIButton>> m_launchButtons;
};

} // namespace Tavro

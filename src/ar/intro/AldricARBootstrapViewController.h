#pragma once

#include "ar/api/ARSignals.h"
#include "engine/math/Curve.h"
#include "engine/routine/Routine.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
}

namespace Tavro {

class IFTUEState;
class UIButton;

/// A bar that eases its fill to each new progress.
class BootstrapProgressBarView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<BootstrapProgressBarView>& type);

    void Initialize();
    /// Ignored once full.
    void UpdateProgress(float progress);
    float Fill() const;

protected:
    // Hidden as it wakes, so that the screen's first reset, which runs before the bar's start, can show it.
    void OnAwake() override { SetHidden(true); }

private:
    Routine Slop(float from, float to);

    Ref<Engine::Image> m_fill;
    float m_slopTimeSeconds = 0.222f;
    Curve m_slopCurve = Curve::EaseInOut(0, 0, 1, 1);
    RoutineHandle m_activeUpdate;
};

/// The AR intro's start screen: it counts the player's hits on the floor and, after enough, offers to enter.
class AldricARBootstrapViewController final : public UIViewController,
                                              public ISignalListener<ARDidDetectHitTestSignal> {
public:
    static void Describe(TypeBuilder<AldricARBootstrapViewController>& type);

    void Prepare(Callback<> onEnter, Callback<> onExit, Callback<> onReset, Callback<> onSkip);
    void Initialize();
    void UpdateTapView();
    void OnSignalFired(const ARDidDetectHitTestSignal& signal) override;
    int GroundPlaneTappedCount() const { return m_groundPlaneTappedCount; }

protected:
    void ConfigureViews() override {}
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ViewWillUnload() override;

private:
    void SetEnterOffered(bool isOffered, bool isForced = false);
    void OnEnterTapped();
    void OnExitTapped();
    void OnResetTapped();
    void OnSkipTapped();
    void ResetCounter();

    Ref<UIButton> m_enterButton;
    Ref<UIButton> m_exitButton;
    Ref<UIButton> m_resetButton;
    Ref<UIButton> m_skipButton;
    Ref<Nerin::UIView> m_instructionObject;
    Ref<BootstrapProgressBarView> m_progressBar;
    Ref<SceneObject> m_debugGroup;
    int m_enableAfterTapCount = 1;
    Ref<IFTUEState> m_ftueManager;
    Callback<> m_onTappedEnterCallback;
    Callback<> m_onTappedExitCallback;
    Callback<> m_onTappedResetCallback;
    Callback<> m_onSkipTappedCallback;
    int m_groundPlaneTappedCount = 0;
    bool m_callAccepted = false;
};

} // namespace Tavro

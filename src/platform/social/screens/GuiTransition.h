#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "foundation/promises/Promise.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Veltrix::Platform::CrossGameSocial {

enum class GuiTransitionType : int32_t { IN, OUT };

/// One animation of a screen's opening or closing. Its future completes when the animation ends or is stopped.
class GuiTransition : public Component {
public:
    static void Describe(TypeBuilder<GuiTransition>& type);

    /// A transition that is already running gives a future that has already succeeded.
    Promises::IFuture Play();
    /// Ends the animation where it stands and completes its future.
    void Stop();
    /// Completes the pending future without stopping the animation.
    void ForceCompletePromise();
    GuiTransitionType Type() const { return m_type; }
    void SetType(GuiTransitionType type) { m_type = type; }
    void SetTiming(float startDelay, float duration)
    {
        m_startDelay = startDelay;
        m_duration = duration;
    }

protected:
    /// Animates, and completes the promise at its end.
    virtual Routine RunTransition(Promises::Promise<> completionPromise) = 0;

    GuiTransitionType m_type = GuiTransitionType::IN;
    float m_startDelay = 0;
    float m_duration = 0.25f;

private:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { ForceCompletePromise(); }

    RoutineHandle m_runRoutine;
    Promises::Promise<> m_completionPromise;
};

/// Fades a canvas group.
class AlphaTransition final : public GuiTransition {
public:
    static void Describe(TypeBuilder<AlphaTransition>& type);

    void SetTarget(Ref<CanvasGroup> target) { m_targetCanvasGroup = std::move(target); }

private:
    Routine RunTransition(Promises::Promise<> completionPromise) override;

    Ref<CanvasGroup> m_targetCanvasGroup;
    float m_startAlpha = 0;
    float m_endAlpha = 1;
    Curve m_fadeCurve = Curve::Linear(0, 0, 1, 1);
};

/// Moves a rectangle's anchored position; it stands at the start from the moment the transition plays.
class SlideTransition final : public GuiTransition {
public:
    static void Describe(TypeBuilder<SlideTransition>& type);

    void SetTarget(Ref<RectTransform> target) { m_targetTransform = std::move(target); }

private:
    Routine RunTransition(Promises::Promise<> completionPromise) override;

    Ref<RectTransform> m_targetTransform;
    Vector2 m_startPosition{720, 0};
    Vector2 m_endPosition{0, 0};
    Curve m_slideCurve = Curve::EaseInOut(0, 0, 1, 1);
};

} // namespace Veltrix::Platform::CrossGameSocial

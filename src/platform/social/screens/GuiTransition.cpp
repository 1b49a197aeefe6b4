/*
 * Runs one timed animation per component and reports its end through a future. Play stores a
 * promise and starts RunTransition, which the fade and the slide each implement. The promise
 * completes after the animation's last step, or earlier through Stop or ForceCompletePromise.
 */
#include "platform/social/screens/GuiTransition.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Veltrix::Platform::CrossGameSocial {

using Promises::Future;
using Promises::IFuture;
using Promises::Promise;

void GuiTransition::Describe(TypeBuilder<GuiTransition>& type)
{
    type.Field<&GuiTransition::m_type>().Field<&GuiTransition::m_startDelay>().Field<&GuiTransition::m_duration>();
}

IFuture GuiTransition::Play()
{
    if (m_runRoutine.IsRunning()) {
        Future<> done;
        Promise<>::Create(done).CompleteSucceeded();
        return done;
    }
    Future<> future;
    const auto promise = Promise<>::Create(future);
    m_completionPromise = promise;
    promise.CreateFuture()
        .OnCompleted({this,
                      [this, promise] {
                          // Stop may have cleared the fields and a new Play filled them again
                          // before this runs; the comparison keeps an old run from wiping the
                          // state of a newer one.
                          if (m_completionPromise == promise) {
                              m_completionPromise = {};
                              m_runRoutine = {};
                          }
                      }})
        .Dispose();
    const RoutineHandle handle = StartRoutine(RunTransition(promise));
    // With no delay and no duration, RunTransition has nothing to wait for and may complete inside
    // StartRoutine. The callback above has then cleared the promise, and storing the handle would
    // leave a finished run on record.
    if (m_completionPromise == promise)
        m_runRoutine = handle;
    return future;
}

void GuiTransition::Stop()
{
    if (m_runRoutine) {
        m_runRoutine.Stop();
        m_runRoutine = {};
    }
    ForceCompletePromise();
}

void GuiTransition::ForceCompletePromise()
{
    if (const auto promise = m_completionPromise) {
        // Cleared before completing, so that a callback that calls Play or Stop finds no pending
        // promise from this run.
        m_completionPromise = {};
        promise.CompleteSucceeded();
    }
}

void AlphaTransition::Describe(TypeBuilder<AlphaTransition>& type)
{
    type.Field<&AlphaTransition::m_targetCanvasGroup>()
        .Field<&AlphaTransition::m_startAlpha>()
        .Field<&AlphaTransition::m_endAlpha>()
        .Field<&AlphaTransition::m_fadeCurve>();
}

Routine AlphaTransition::RunTransition(Promise<> completionPromise)
{
    if (!m_targetCanvasGroup)
        m_targetCanvasGroup = GetSceneObject().GetOrAddComponent<CanvasGroup>();
    if (m_startDelay > 0)
        co_await WaitSeconds(m_startDelay);
    // With the default values and frames of 0.1 s, t is 0, 0.1 and 0.2 and alpha 0, 0.4 and 0.8;
    // the line after the loop supplies the final 1. A zero duration skips the loop, and with it
    // the division by m_duration.
    for (float t = 0; t < m_duration; t += Time::UnscaledDeltaTime()) {
        m_targetCanvasGroup->SetAlpha(m_startAlpha
                                      + (m_endAlpha - m_startAlpha) * m_fadeCurve.Evaluate(t / m_duration));
        co_await NextFrame();
    }
    m_targetCanvasGroup->SetAlpha(m_endAlpha);
    completionPromise.CompleteSucceeded();
}

void SlideTransition::Describe(TypeBuilder<SlideTransition>& type)
{
    type.Field<&SlideTransition::m_targetTransform>()
        .Field<&SlideTransition::m_startPosition>()
        .Field<&SlideTransition::m_endPosition>()
        .Field<&SlideTransition::m_slideCurve>();
}

Routine SlideTransition::RunTransition(Promise<> completionPromise)
{
    if (!m_targetTransform)
        m_targetTransform = GetComponent<RectTransform>();
    // Done before the delay, so that the rectangle does not wait at its previous position.
    if (m_targetTransform)
        m_targetTransform->SetAnchoredPosition(m_startPosition);
    if (m_startDelay > 0)
        co_await WaitSeconds(m_startDelay);
    for (float t = 0; t < m_duration; t += Time::UnscaledDeltaTime()) {
        // The unclamped blend lets a curve overshoot: from x 720 to 0, a curve value of 0.5 gives
        // 360 and 1.1 gives -72.
        if (m_targetTransform)
            m_targetTransform->SetAnchoredPosition(
                LerpUnclamped(m_startPosition, m_endPosition, m_slideCurve.Evaluate(t / m_duration)));
        co_await NextFrame();
    }
    if (m_targetTransform)
        m_targetTransform->SetAnchoredPosition(m_endPosition);
    completionPromise.CompleteSucceeded();
}

} // namespace Veltrix::Platform::CrossGameSocial

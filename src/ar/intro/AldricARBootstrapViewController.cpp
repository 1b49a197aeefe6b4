/*
 * Counts the player's hits on the floor, shows the count on a progress bar and offers the enter
 * button once there are enough. Each hit signal raises the counter, which drives the bar's eased
 * fill and, at the threshold, swaps the instruction for the enter button. Button taps go out
 * through the four callbacks that Prepare stores, so those must be set before a tap can arrive.
 * The counter and the accepted flag are shared by all of this: a reset clears both, and an
 * accepted entry stops further hits from counting.
 */
#include "ar/intro/AldricARBootstrapViewController.h"

#include "account/api/ftue/IFTUEState.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

namespace {

// Gives the button as its UIView base, through which this screen hides and fades it. The reference
// must not be null, as it is dereferenced unchecked.
Nerin::UIView& ViewOf(const Ref<UIButton>& button)
{
    return *button;
}

} // namespace

void BootstrapProgressBarView::Describe(TypeBuilder<BootstrapProgressBarView>& type)
{
    using Self = BootstrapProgressBarView;
    type.Field<&Self::m_fill>().Field<&Self::m_slopTimeSeconds>(Optional).Field<&Self::m_slopCurve>(Optional);
}

void BootstrapProgressBarView::Initialize()
{
    m_fill->SetFillAmount(0);
    FadeIn();
}

float BootstrapProgressBarView::Fill() const
{
    return m_fill ? m_fill->FillAmount() : 0;
}

void BootstrapProgressBarView::UpdateProgress(float progress)
{
    // A full bar stays full until Initialize puts it back to 0, so hits beyond the threshold start
    // no new easing.
    if (m_fill->FillAmount() >= 1)
        return;
    // The running easing is stopped first, or two routines would write the same fill in turn. The
    // new one starts from whatever the bar shows now, so an interrupted move carries on without a
    // jump.
    m_activeUpdate.Stop();
    m_activeUpdate = StartRoutine(Slop(m_fill->FillAmount(), Math::Clamp01(progress)));
}

Routine BootstrapProgressBarView::Slop(float from, float to)
{
    const float startedAt = Time::Now();
    // With a time of 0 or less the loop is skipped, which also avoids dividing by it. Otherwise
    // the curve's value weighs the way from start to end: from 0.2 to 0.6, a curve value of 0.5
    // gives 0.4.
    while (Time::Now() - startedAt < m_slopTimeSeconds) {
        const float t = Math::Clamp01((Time::Now() - startedAt) / m_slopTimeSeconds);
        m_fill->SetFillAmount(from + (to - from) * m_slopCurve.Evaluate(t));
        co_await NextFrame();
    }
    // The loop stops once the time is up, without writing the end value itself. This makes the
    // fill exact, and the test for a full bar in UpdateProgress relies on it reaching 1.
    m_fill->SetFillAmount(to);
}

void AldricARBootstrapViewController::Describe(TypeBuilder<AldricARBootstrapViewController>& type)
{
    using Self = AldricARBootstrapViewController;
    type.Field<&Self::m_enterButton>()
        .Field<&Self::m_exitButton>()
        .Field<&Self::m_resetButton>()
        .Field<&Self::m_skipButton>(Optional)
        .Field<&Self::m_instructionObject>()
        .Field<&Self::m_progressBar>()
        .Field<&Self::m_debugGroup>(Optional)
        .Field<&Self::m_enableAfterTapCount>(Optional)
        .Inject(&Self::m_ftueManager);
}

void AldricARBootstrapViewController::Prepare(Callback<> onEnter, Callback<> onExit, Callback<> onReset,
                                              Callback<> onSkip)
{
    m_onTappedEnterCallback = std::move(onEnter);
    m_onTappedExitCallback = std::move(onExit);
    m_onTappedResetCallback = std::move(onReset);
    m_onSkipTappedCallback = std::move(onSkip);
    // ViewWillLoad switches the skip button off, so this has to come after it for the button to
    // stay on show.
    if (m_ftueManager->FTUEIsActive() && m_skipButton) {
        m_skipButton->GetSceneObject().SetActive(true);
        m_skipButton->OnTap() += {this, &AldricARBootstrapViewController::OnSkipTapped};
    }
}

void AldricARBootstrapViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_debugGroup)
        m_debugGroup->SetActive(false);
    if (m_skipButton)
        m_skipButton->GetSceneObject().SetActive(false);
}

void AldricARBootstrapViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_enterButton->OnTap() += {this, &AldricARBootstrapViewController::OnEnterTapped};
    m_exitButton->OnTap() += {this, &AldricARBootstrapViewController::OnExitTapped};
    m_resetButton->OnTap() += {this, &AldricARBootstrapViewController::OnResetTapped};
    ResetCounter();
}

void AldricARBootstrapViewController::ViewWillUnload()
{
    if (m_enterButton)
        m_enterButton->OnTap() -= {this, &AldricARBootstrapViewController::OnEnterTapped};
    if (m_exitButton)
        m_exitButton->OnTap() -= {this, &AldricARBootstrapViewController::OnExitTapped};
    if (m_resetButton)
        m_resetButton->OnTap() -= {this, &AldricARBootstrapViewController::OnResetTapped};
    UIViewController::ViewWillUnload();
}

void AldricARBootstrapViewController::Initialize()
{
    ResetCounter();
}

void AldricARBootstrapViewController::ResetCounter()
{
    m_groundPlaneTappedCount = 0;
    m_callAccepted = false;
    for (const Ref<UIButton>& button : {m_enterButton, m_exitButton, m_resetButton})
        button->SetInteractable(true);
    // Has to follow the loop, which makes the enter button interactable along with the others; in
    // the reverse order the hidden button would be left enabled.
    SetEnterOffered(false, true);
    m_progressBar->Initialize();
}

// The instruction and the enter button take turns: one goes as the other comes. A forced change
// sets the button's visibility at once, as the resets want, and an unforced one fades it.
void AldricARBootstrapViewController::SetEnterOffered(bool isOffered, bool isForced)
{
    m_enterButton->SetInteractable(isOffered);
    if (isOffered)
        m_instructionObject->FadeOut();
    else
        m_instructionObject->FadeIn();
    if (isForced)
        ViewOf(m_enterButton).SetHidden(!isOffered);
    else if (isOffered)
        ViewOf(m_enterButton).FadeIn();
    else
        ViewOf(m_enterButton).FadeOut();
}

void AldricARBootstrapViewController::OnSignalFired(const ARDidDetectHitTestSignal&)
{
    if (m_callAccepted)
        return;
    ++m_groundPlaneTappedCount;
    UpdateTapView();
    // The test for a hidden button keeps later hits from offering it again. With a threshold of 3,
    // hits one and two only move the bar, and the third offers the button.
    if (m_groundPlaneTappedCount >= m_enableAfterTapCount && ViewOf(m_enterButton).Hidden())
        SetEnterOffered(true);
}

void AldricARBootstrapViewController::UpdateTapView()
{
    // The divisor is at least 1, so a threshold of 0 divides by nothing smaller and the first hit
    // fills the bar. With a threshold of 4, the first hit asks for 0.25.
    m_progressBar->UpdateProgress(static_cast<float>(m_groundPlaneTappedCount)
                                  / static_cast<float>(std::max(m_enableAfterTapCount, 1)));
}

void AldricARBootstrapViewController::OnEnterTapped()
{
    // Set before the fade, because a hit that came once the button was hidden would otherwise
    // offer it again.
    m_callAccepted = true;
    m_enterButton->SetInteractable(false);
    ViewOf(m_enterButton).FadeOut(Nerin::UIView::DEFAULT_FADE_SECONDS, {this, [this] { m_onTappedEnterCallback(); }});
}

void AldricARBootstrapViewController::OnExitTapped()
{
    // All three are disabled before the callback, so no second tap can follow while the screen is
    // going away.
    for (const Ref<UIButton>& button : {m_enterButton, m_exitButton, m_resetButton})
        button->SetInteractable(false);
    m_onTappedExitCallback();
    Dismiss();
}

void AldricARBootstrapViewController::OnResetTapped()
{
    for (const Ref<UIButton>& button : {m_enterButton, m_exitButton, m_resetButton})
        button->SetInteractable(true);
    m_groundPlaneTappedCount = 0;
    // Hits count again from here, even if an entry had been accepted before the reset.
    m_callAccepted = false;
    SetEnterOffered(false, true);
    m_progressBar->Initialize();
    m_onTappedResetCallback();
}

void AldricARBootstrapViewController::OnSkipTapped()
{
    if (!m_ftueManager->FTUEIsActive() || !m_skipButton)
        return;
    // The listener goes before the callback runs, so a second tap can't end the sequence twice and
    // present a second loot box.
    m_skipButton->OnTap() -= {this, &AldricARBootstrapViewController::OnSkipTapped};
    m_onSkipTappedCallback();
}

} // namespace Tavro

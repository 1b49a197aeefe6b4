/*
 * Runs the splashes as a small state machine while the next scene loads in the background.
 * ShowNextScreen picks a splash and fades it in, OnUpdate moves it on whenever the shared timer
 * runs out, and EndDisplay chooses between fading out and holding. When no splash is left, the
 * segment is marked finished, and the loaded scene may activate. The timer measures the current
 * state only, so state changes that need timing go through Enter.
 */
#include "ui/boot/SplashScreenViewController.h"

#include "core/api/boot/AnyInput.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "ui/kit/UIView.h"

namespace Tavro {

using State = SplashScreen::State;

void SplashScreen::Describe(TypeBuilder<SplashScreen>& type)
{
    type.Field<&SplashScreen::View>(Optional)
        .Field<&SplashScreen::DisplayTimeSeconds>()
        .Field<&SplashScreen::IsSkippable>();
}

void SplashScreenViewController::Describe(TypeBuilder<SplashScreenViewController>& type)
{
    type.Field<&SplashScreenViewController::m_nextScenePath>()
        .Field<&SplashScreenViewController::m_screenFadeTimeSeconds>()
        .Field<&SplashScreenViewController::m_splashScreens>()
        .Field<&SplashScreenViewController::m_holdOnLastScreen>();
}

Tarrow::MemberAttributes SplashScreenViewController::Attributes()
{
    return Tarrow::MemberAttributes().Add("m_nextScenePath", Tarrow::ScenePathAttribute{.Folders = {"Assets/Scenes"}});
}

// Hides the splashes up front, so that none is visible before its own fade-in.
void SplashScreenViewController::ViewWillLoad()
{
    BootstrapSegmentViewControllerBase::ViewWillLoad();
    for (const SplashScreen& screen : m_splashScreens) {
        if (screen.View)
            screen.View->SetHidden(true);
    }
}

void SplashScreenViewController::ViewDidLoad()
{
    BootstrapSegmentViewControllerBase::ViewDidLoad();
    if (!m_nextScenePath.empty())
        m_sceneLoadOperation = Scenes::LoadAsync(m_nextScenePath);
    // With no splash to show, the segment has finished already.
    if (m_sceneLoadOperation)
        m_sceneLoadOperation.AllowActivation(IsFinished());
}

// The operation is empty if no scene path is set, or if the segment finished before ViewDidLoad
// started the load.
void SplashScreenViewController::OnFinished()
{
    if (m_sceneLoadOperation)
        m_sceneLoadOperation.AllowActivation(true);
}

SplashScreen* SplashScreenViewController::CurrentSplashScreen()
{
    const bool isInList = m_splashScreenIndex >= 0 && m_splashScreenIndex < std::ssize(m_splashScreens);
    return isInList ? &At(m_splashScreens, m_splashScreenIndex) : nullptr;
}

// Skips splashes without a view. Past the end the index stays out of range, so CurrentSplashScreen
// gives null and OnUpdate does nothing more.
void SplashScreenViewController::ShowNextScreen()
{
    SplashScreen* screen = nullptr;
    do {
        ++m_splashScreenIndex;
        screen = CurrentSplashScreen();
    } while (screen && !screen->View);

    if (!screen) {
        SetIsFinished(true);
        return;
    }
    screen->View->FadeIn(m_screenFadeTimeSeconds);
    Enter(*screen, State::FadingIn);
}

void SplashScreenViewController::Enter(SplashScreen& screen, State state)
{
    screen.CurrentState = state;
    m_splashScreenTimer.Start();
}

// Input skips a splash only in Active, not during a fade. With a fade of 0.2 and a display time of
// 2 seconds, an unskipped splash takes about 2.4 seconds.
void SplashScreenViewController::OnUpdate()
{
    SplashScreen* screen = CurrentSplashScreen();
    if (!screen)
        return;

    const bool hasFaded = m_splashScreenTimer.HasElapsed(m_screenFadeTimeSeconds);
    switch (screen->CurrentState) {
    case State::Inactive:
        break;
    case State::FadingIn:
        if (hasFaded)
            Enter(*screen, State::Active);
        break;
    case State::Active:
        if (m_splashScreenTimer.HasElapsed(screen->DisplayTimeSeconds)
            || (screen->IsSkippable && AnyInput::WasPressed()))
            EndDisplay(*screen);
        break;
    case State::FadingOut:
    case State::Hold:
        if (hasFaded) {
            screen->CurrentState = State::Inactive;
            ShowNextScreen();
        }
        break;
    }
}

// A held last splash gets no fade-out and stays visible while Hold waits out the fade time.
void SplashScreenViewController::EndDisplay(SplashScreen& screen)
{
    const bool holds = m_holdOnLastScreen && IsLastScreen();
    if (!holds)
        screen.View->FadeOut(m_screenFadeTimeSeconds);
    Enter(screen, holds ? State::Hold : State::FadingOut);
}

} // namespace Tavro

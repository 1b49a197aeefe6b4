#pragma once

#include "engine/content/SceneLoading.h"
#include "foundation/tarrow/Timer.h"
#include "ui/boot/BootstrapSegmentViewControllerBase.h"

namespace Nerin {
class UIView;
}

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

/// One splash. Without a view it is skipped.
struct SplashScreen {
    enum class State { Inactive, FadingIn, Active, FadingOut, Hold };

    static void Describe(TypeBuilder<SplashScreen>& type);

    Ref<Nerin::UIView> View;
    float DisplayTimeSeconds = 0;
    State CurrentState = State::Inactive;
    bool IsSkippable = true;
};

/// Shows the splashes one after another while the next scene loads, and lets that appear after the last.
class SplashScreenViewController final : public BootstrapSegmentViewControllerBase {
public:
    static void Describe(TypeBuilder<SplashScreenViewController>& type);
    static Tarrow::MemberAttributes Attributes();

    /// Null before the first and after the last.
    SplashScreen* CurrentSplashScreen();
    bool IsLastScreen() const { return m_splashScreenIndex + 1 >= std::ssize(m_splashScreens); }
    void ShowNextScreen();

private:
    void ViewWillLoad() override;
    void ViewDidLoad() override;
    void ConfigureViews() override { ShowNextScreen(); }
    void OnFinished() override;
    void OnUpdate() override;

    void Enter(SplashScreen& screen, SplashScreen::State state);
    void EndDisplay(SplashScreen& screen);

    std::string m_nextScenePath;
    float m_screenFadeTimeSeconds = 0.2f; ///< Also how long the last is held.
    std::vector<SplashScreen> m_splashScreens;
    bool m_holdOnLastScreen = true;
    int m_splashScreenIndex = -1;
    Tarrow::Timer m_splashScreenTimer{Tarrow::TimeScale::Scaled};
    SceneOperation m_sceneLoadOperation;
};

} // namespace Tavro

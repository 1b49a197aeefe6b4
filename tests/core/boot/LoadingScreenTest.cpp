#include "assets/delivery/AssetBundleDownloadProgress.h"
#include "core/boot/LoadingViewController.h"
#include "core/localization/LocalizationManager.h"
#include "engine/input/Screen.h"
#include "signals/GameStateSignals.h"
#include "signals/SceneSignals.h"
#include "tests/ui/StageTest.h"

namespace Tavro {

namespace {

class LoadingScreenTest : public StageTest {
protected:
    LoadingScreenTest()
    {
        Bus().AddSignalDeclaration<GameStateWillChangeSignal>();
        Bus().AddSignalDeclaration<SceneDidFinishLoadingSignal>();
        GetContainer().Bind<AssetBundleDownloadProgress>().WithInterfaces();
        for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
            if (const auto localization = root->GetComponentInChildren<LocalizationManager>(true))
                GetContainer().BindInstance(localization).WithInterfaces();
        }
        m_screen = Instantiate(Content::Load<SceneObject>("boot/LoadingScreen"))
                       ->GetComponentInChildren<LoadingViewController>(true);
        RunFrames(2);
    }

    void Enter(GameState state, GameState previous)
    {
        Bus().Fire(GameStateWillChangeSignal{.CurrentState = state, .PreviousState = previous});
        RunFrames();
    }

    Ref<LoadingViewController> m_screen;
};

TEST_F(LoadingScreenTest, KeepsThePhoneAwakeUntilItLeavesAndThenGivesBackItsSetting)
{
    Screen::SetSleepTimeout(30);
    Enter(GameState::DownloadingBaseAssets, GameState::Authentication);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NEVER_SLEEP);
    EXPECT_TRUE(m_screen->GetSceneObject().IsActiveInHierarchy());

    // Leaving the downloads shows it once more, which must not take "never" for the phone's own setting.
    Enter(GameState::Map, GameState::DownloadingBaseAssets);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NEVER_SLEEP);

    Bus().Fire(SceneDidFinishLoadingSignal{.Scene = SceneID::Combat});
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(Screen::SleepTimeout(), 30);
    EXPECT_FALSE(m_screen);
}

} // namespace
} // namespace Tavro

/*
 * Checks the loading screen's hold on the phone's sleep setting and the text it shows during a
 * download. The fixture declares the signals and binds the services before it instantiates the
 * real screen, and Enter then plays the part of the game's state machine by firing a state change.
 * The screen is driven through signals alone.
 */
#include "assets/delivery/AssetBundleDownloadProgress.h"
#include "core/localization/LocalizationManager.h"
#include "engine/input/Screen.h"
#include "engine/ui/text/Label.h"
#include "signals/GameStateSignals.h"
#include "signals/SceneSignals.h"
#include "tests/ui/StageTest.h"
#include "ui/boot/LoadingViewController.h"

namespace Tavro {

namespace {

class LoadingScreenTest : public StageTest {
protected:
    LoadingScreenTest()
    {
        Bus().AddSignalDeclaration<GameStateWillChangeSignal>();
        Bus().AddSignalDeclaration<SceneDidFinishLoadingSignal>();
        GetContainer().Bind<AssetBundleDownloadProgress>().WithInterfaces();
        // The localization manager already lives in one of the stage's scenes, so that instance is
        // bound instead of a new one.
        for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
            if (const auto localization = root->GetComponentInChildren<LocalizationManager>(true))
                GetContainer().BindInstance(localization).WithInterfaces();
        }
        m_screen = Instantiate(Content::Load<SceneObject>("ui/boot/LoadingScreen"))
                       ->GetComponentInChildren<LoadingViewController>(true);
        RunFrames(2);
    }

    void Enter(GameState state, GameState previous)
    {
        Bus().Fire(GameStateWillChangeSignal{.CurrentState = state, .PreviousState = previous});
        // Gives the screen a frame to act on the change before the test looks.
        RunFrames();
    }

    Ref<LoadingViewController> m_screen;
};

TEST_F(LoadingScreenTest, KeepsThePhoneAwakeUntilItLeavesAndThenGivesBackItsSetting)
{
    // A value unlike NEVER_SLEEP, so that its return at the end proves it was remembered.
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
    // The reference turns false once its object is destroyed, so the screen has gone and is not
    // merely hidden.
    EXPECT_FALSE(m_screen);
}

TEST_F(LoadingScreenTest, ItsTextIsTheHeaderAndTheBar)
{
    Enter(GameState::DownloadingBaseAssets, GameState::Authentication);
    const std::string text = Find(*m_screen, "Readout")->GetComponent<Label>()->GetText();
    // One line break parts the header from the bar and the other follows the bar's percentage,
    // which ends the text.
    EXPECT_EQ(std::ranges::count(text, '\n'), 2) << text;
    EXPECT_THAT(text, testing::EndsWith("%\n"));
}

} // namespace
} // namespace Tavro

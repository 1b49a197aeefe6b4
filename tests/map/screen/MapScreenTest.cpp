#include "engine/content/SceneLoading.h"
#include "engine/scene/Scene.h"
#include "map/screen/MapViewController.h"
#include "sandbox/World.h"
#include "sandbox/content/Authored.h"
#include "signals/MapSignals.h"
#include "tests/support/EngineTest.h"
#include "ui/kit/UIButton.h"
#include "ui/kit/UIRootView.h"
#include "ui/kit/UIWindow.h"
#include "ui/menu/MenuViewController.h"

namespace Tavro {
namespace {

/// The map's scene as the game loads it, with the root's services and the sandbox behind them.
class MapScreenTest : public EngineTest {
protected:
    MapScreenTest()
    {
        m_bundles = Sandbox::Authored::OpenAllBundles();
        Scenes::EnsureRoot();
        Scenes::Load("Map.scene");
        RunFrames(2);
        m_screen = Scenes::FindComponent<MapViewController>(true);
        // The heads-up display shows in the map's game states, which this test does not enter.
        if (m_screen)
            m_screen->GetTransform().Parent()->GetSceneObject().SetActive(true);
        RunFrames(2);
    }

    void TearDown() override
    {
        StopEngine();
        EngineTest::TearDown();
    }

    Sandbox::World m_world{GetRuntime(), Folder()};
    std::vector<Ref<BundleArchive>> m_bundles;
    Ref<MapViewController> m_screen;
};

TEST_F(MapScreenTest, WhatTheMapsScreenOpensStandsInItAndHidesWithItWhileACompanionIsCollected)
{
    ASSERT_TRUE(m_screen);
    const Ref<Transform> menuButton = m_screen->GetTransform().Find("Menu");
    ASSERT_TRUE(menuButton);
    // The button's taps, as a player's quick double tap makes them.
    const Ref<Nerin::UIButton> button = menuButton->GetComponent<Nerin::UIButton>();
    button->OnTap()();
    RunFrames(1);
    button->OnTap()(); // before the first has shown the menu
    RunSeconds(0.5);
    const auto menus = Scenes::FindComponents<MenuViewController>();
    ASSERT_EQ(menus.size(), 1u) << "one menu for two quick taps";
    const Ref<MenuViewController> menu = menus.front();
    EXPECT_EQ(menu->GetComponentInParent<MapViewController>(true), m_screen);

    m_screen->OnSignalFired(TinkrelDidCollectSignal{});
    RunFrames(2);
    EXPECT_FALSE(menu->GetSceneObject().IsActiveInHierarchy()) << "hidden with the map's screen";
    m_screen->OnSignalFired(TinkrelCollectionDidFinishSignal{});
    RunFrames(2);
    EXPECT_TRUE(menu->GetSceneObject().IsActiveInHierarchy()) << "back with it";

    // Once the menu has gone, the map's screen is on top again and its buttons answer.
    menu->Dismiss();
    RunSeconds(0.5);
    ASSERT_TRUE(Scenes::FindComponents<MenuViewController>().empty());
    button->OnTap()();
    RunSeconds(0.5);
    EXPECT_EQ(Scenes::FindComponents<MenuViewController>().size(), 1u);
}

TEST_F(MapScreenTest, TheProfileButtonAnswersAgainOnceTheScreenItOpenedInTheMapsWindowHasGone)
{
    ASSERT_TRUE(m_screen);
    const Ref<Nerin::UIButton> button = m_screen->GetTransform().Find("Profile")->GetComponent<Nerin::UIButton>();
    const Ref<Nerin::UIRootView> window = m_screen->Window()->RootView();
    for (int tap = 0; tap < 2; ++tap) {
        button->OnTap()();
        RunSeconds(0.5);
        TakeErrors("No asset template exists"); // the social hub's tab icons, which no bundle here holds
        ASSERT_EQ(window->GetTransform().ChildCount(), 1) << "tap " << tap;
        window->GetTransform().GetChild(0).GetComponent<Nerin::UIViewController>()->Dismiss();
        RunSeconds(0.5);
    }
}

} // namespace
} // namespace Tavro

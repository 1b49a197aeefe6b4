/*
 * Drives the resource drawer through signals while the HUD around it is switched off and on. The
 * helpers call the drawer's own handlers directly, and the tests then run time and read the
 * counter's text, the opacity and IsShowing. Changes that arrive while the HUD is inactive must be
 * kept and shown once it is active again, and a drawer cut off while open must be able to open
 * again.
 */
#include "engine/ui/CanvasGroup.h"
#include "inventory/screens/ResourceDrawerViewController.h"
#include "signals/MapSignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using Corvane::SharedProtos::Common::QuoriteType;

/// The authored drawer in a HUD of its own, which a fight hides as it hides the map's.
class ResourceDrawerOnMapTest : public LoadoutScreenFixture {
protected:
    static constexpr double HIDE_DELAY_SECONDS = 3; // As authored.

    ResourceDrawerOnMapTest()
    {
        Declare<MapResourceRecordDidUpdateSignal, GameStateDidChangeSignal, DidShowMapRegionDetailsUISignal,
                DidCloseMapRegionDetailsUISignal>();
        GetContainer().BindInstance<IPlayerManager>(Ref(&m_player)); // The bag's red dot asks it.
        // The drawer hangs under an object of its own, so a test can deactivate it through its
        // parent without touching the window.
        m_hud = SceneObject::Create("Hud", Ref(&Window().RootView()->GetTransform()));
        m_drawer = Instantiate(Content::Load<SceneObject>("inventory/ResourceDrawer"), Ref(&m_hud->GetTransform()))
                       ->GetComponent<ResourceDrawerViewController>();
        RunFrames(2);
    }

    void ChangeState(GameState state, GameState previous)
    {
        m_drawer->OnSignalFired(GameStateDidChangeSignal{state, previous});
    }
    // The state changes before the HUD goes, so the drawer hears of the fight while it is still
    // active.
    void FightStarts()
    {
        ChangeState(GameState::Combat, GameState::Map);
        m_hud->SetActive(false);
        RunFrames();
    }
    void Quorite(int32_t amount)
    {
        m_drawer->OnSignalFired(
            QuoriteRecordDidUpdateSignal{QuoriteInventoryRecord(QuoriteType::QUORITE_PURE, amount)});
    }

    /// The first counter is Quorite's.
    std::string QuoriteText() const
    {
        // Takes the first item view found under the drawer, so this depends on the order of the
        // authored counters.
        return m_drawer->GetComponentInChildren<ResourceDrawerItemView>()
            ->GetTransform()
            .Find("Amount")
            ->GetComponent<Nerin::UITextView>()
            ->GetText();
    }
    /// What the player sees of the counters, which the animator fades.
    float Opacity() const
    {
        return m_drawer->GetTransform().Find("View/SafeArea/Counters")->GetComponent<CanvasGroup>()->Alpha();
    }

    testing::NiceMock<MockPlayerManager> m_player;
    Ref<SceneObject> m_hud;
    Ref<ResourceDrawerViewController> m_drawer;
};

TEST_F(ResourceDrawerOnMapTest, WhatAFightHeldBackCountsOnceTheMapsHudIsBack)
{
    // The first amount appears without a visible count: it already reads 100 after the frames
    // below.
    Quorite(100);
    RunFrames();
    ASSERT_EQ(QuoriteText(), "100");
    FightStarts();
    Quorite(150);
    ChangeState(GameState::Map, GameState::Combat); // The HUD is still hidden: no error, nothing shown yet.
    RunSeconds(0.5);
    EXPECT_FALSE(m_drawer->IsShowing());
    EXPECT_EQ(QuoriteText(), "100");

    // Only now may the count from 100 to 150 begin. After half a second the text must lie strictly
    // between the two, which shows that it neither jumped to the end nor ran while hidden.
    m_hud->SetActive(true);
    RunSeconds(0.5);
    EXPECT_TRUE(m_drawer->IsShowing());
    EXPECT_EQ(Opacity(), 1);
    const int halfway = std::stoi(QuoriteText());
    EXPECT_GT(halfway, 100) << "it counts in sight, from the amount it showed before the fight";
    EXPECT_LT(halfway, 150);
    RunSeconds(1);
    EXPECT_EQ(QuoriteText(), "150");
    // The delay runs after the count has ended; by then the drawer must have closed and faded out
    // completely.
    RunSeconds(HIDE_DELAY_SECONDS);
    EXPECT_FALSE(m_drawer->IsShowing());
    EXPECT_EQ(Opacity(), 0);
}

TEST_F(ResourceDrawerOnMapTest, HidingTheHudWhileTheDrawerIsOpenLeavesItFreeToOpenAgain)
{
    // Two amounts in a row, so that the second is a change from 100 to 120 and opens the drawer.
    Quorite(100);
    Quorite(120);
    RunSeconds(0.5);
    ASSERT_EQ(Opacity(), 1);
    // Deactivating the HUD interrupts the open drawer before its delay is over. It must then count
    // as closed, or the next change would find it already showing and not open it.
    m_hud->SetActive(false);
    RunFrames();
    m_hud->SetActive(true);
    RunFrames();
    EXPECT_FALSE(m_drawer->IsShowing());

    Quorite(130);
    RunSeconds(0.5);
    EXPECT_TRUE(m_drawer->IsShowing());
    EXPECT_EQ(Opacity(), 1);
    RunSeconds(HIDE_DELAY_SECONDS);
    EXPECT_EQ(Opacity(), 0);
}

TEST_F(ResourceDrawerOnMapTest, AProgressChangeWhileTheHudIsHiddenOpensTheDrawerWhenItIsBack)
{
    const auto progress = [&](int64_t nextLevel) {
        m_drawer->OnSignalFired(PlayerProgressionDidUpdateSignal{
            .CurrentXP = 50, .CurrentLevel = 1, .XPRequiredForCurrentLevel = 0, .XPRequiredForNextLevel = nextLevel});
    };
    // Starts at 50 of 100 XP, a bar half full. The wait covers the hide delay, so the drawer is
    // closed before the HUD is hidden.
    progress(100);
    RunSeconds(HIDE_DELAY_SECONDS);
    ASSERT_FALSE(m_drawer->IsShowing());
    m_hud->SetActive(false);
    // The bar falls from 50/100 to 50/200, from 0.5 to 0.25, so a change of progress has to be
    // noticed even though the XP is equal.
    progress(200); // The same XP, a longer way to the next level.
    RunFrames();
    EXPECT_FALSE(m_drawer->IsShowing());

    m_hud->SetActive(true);
    RunSeconds(0.5);
    EXPECT_TRUE(m_drawer->IsShowing());
    EXPECT_EQ(Opacity(), 1);
    RunSeconds(HIDE_DELAY_SECONDS);
    EXPECT_FALSE(m_drawer->IsShowing());
}

} // namespace
} // namespace Tavro

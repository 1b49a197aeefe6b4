/*
 * Tests the panels drawn over the fight: the combat log, the minimap, the arrows to things off the
 * screen, the phase toast and the debug panel. The tests place a widget on the stage, feed it
 * through direct calls or bus signals, and read back texts, rectangles and child counts. Where a
 * widget takes its data from a manager, that manager is created and bound first. Frames are run
 * where layout or destruction has to catch up before a check.
 */
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/hud/CombinerDebugPanelView.h"
#include "ar/vivur/hud/CombinerPhaseToastView.h"
#include "ar/vivur/minimap/CombinerMinimapView.h"
#include "ar/vivur/minimap/OffscreenIndicators.h"
#include "ar/vivur/minimap/VivurCombatLogScrollView.h"
#include "ar/vivur/space/PlayerBoundsManager.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/RoundedImage.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using TargetType = VivurCombatTarget::TargetType;

/// A player of the log, alive or not.
class Player final : public IVivurCombatSessionPlayer {
public:
    Player(int32_t index, std::string codename, bool human, int32_t health = 100)
        : m_index(index)
        , m_codename(std::move(codename))
        , m_human(human)
        , m_character(Character(health))
    {
        if (health < 1)
            m_character.MarkDead();
    }

    int32_t PlayerIndex() const override { return m_index; }
    bool IsHuman() const override { return m_human; }
    const IVivurCombatSessionCharacter& Character() const override { return m_character; }
    std::string Codename() const override { return m_codename; }
    bool IsLocalPlayer() const override { return false; }
    const VivurCombatPlayerProto& RawProto() const override { return m_proto; }
    const std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>>& WeakPoints() const override
    {
        return m_weakPoints;
    }
    bool IsStunned() const override { return false; }

private:
    // Static, because the constructor calls it while the members are still being initialized. Stat
    // 1 takes the given health and stat 2 stays at 100, so a default player has 100 in both.
    static VivurCombatCharacterProto Character(int32_t health)
    {
        VivurCombatCharacterProto character;
        character.CombatStats[1] = health;
        character.CombatStats[2] = 100;
        return character;
    }

    int32_t m_index;
    std::string m_codename;
    bool m_human;
    VivurCombatSessionCharacter m_character;
    VivurCombatPlayerProto m_proto;
    std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>> m_weakPoints;
};

// playerIndex counts only when player is null; with a player, the index comes from the player
// itself. A null player with 4 gets index 4, while an entry for bo gets 5 whatever is passed.
VivurCombatLogEntry Entry(int32_t logIndex, std::shared_ptr<Player> player, VivurCombatPlayerAction action,
                          int32_t playerIndex = 0)
{
    VivurCombatLogEntry entry{std::move(player), std::move(action), {}};
    entry.RawProto.LogIndex = logIndex;
    // Reads entry.Player, since the parameter was moved from above and is now empty.
    entry.RawProto.PlayerIndex = entry.Player ? entry.Player->PlayerIndex() : playerIndex;
    return entry;
}

VivurCombatPlayerAction Attack(int32_t player, VivurCombatTarget target)
{
    return VivurCombatPlayerAction::Attack(player, {}, {}, {}, std::move(target), 5, false, false, {});
}

VivurCombatPlayerAction OfType(VivurCombatAction type)
{
    VivurCombatPlayerAction action;
    action.Type = type;
    return action;
}

class CombinerOverlaysTest : public WithStage<PhoneTest> {
protected:
    CombinerOverlaysTest()
    {
        for (const SignalType& type :
             {SignalType::Of<VivurCombatSessionDidStartSignal>(), SignalType::Of<VivurCombatStateDidChangeSignal>(),
              SignalType::Of<VivurCombatSessionDidLogSignal>(),
              SignalType::Of<VivurCombatPlayerCharacterDidDieSignal>(),
              SignalType::Of<VivurCombatPlayersDidLoseSignal>(), SignalType::Of<VivurCombatPlayersDidWinSignal>(),
              SignalType::Of<PlayerBoundsDidUpdateSignal>(), SignalType::Of<VivurCombatPlayerMovementUpdatedSignal>(),
              SignalType::Of<VivurCombatOrmekSessionDidUpdateSignal>()})
            Bus().AddSignalDeclaration(type);
    }

    Ref<VivurCombatLogScrollView> Log()
    {
        return Place<VivurCombatLogScrollView>(R"({"from": "@builtin/ar/vivur/CombatLog"})");
    }

    // The indices pick the colours: 0 and 5 fall on the first and second of four, while the vivur,
    // at -1 and not human, is written in a colour of its own.
    std::shared_ptr<Player> ada = std::make_shared<Player>(0, "ada", true);
    std::shared_ptr<Player> bo = std::make_shared<Player>(5, "bo", true);
    std::shared_ptr<Player> fallen = std::make_shared<Player>(2, "cy", true, 0);
    std::shared_ptr<Player> vivur = std::make_shared<Player>(-1, "Vazuvave", false);
};

TEST_F(CombinerOverlaysTest, TheLogWritesEachActionInItsPlayersColour)
{
    const auto log = Log();
    const std::string ADA = "<b><color=#35D0BA>ada</color></b>";
    const std::string BO = "<b><color=#FFC94A>bo</color></b>"; // index 5 of four colours: the second
    struct Case {
        VivurCombatLogEntry entry;
        std::string line;
    };
    // The number before the colon is the entry's log index. The attack on player 7 names its
    // target by index, a projectile without a handle is called unknown, and an action value with
    // no wording of its own prints its number. The empty text for the fallen player means no line
    // at all.
    const Case cases[] = {
        {Entry(1, ada, OfType(VivurCombatAction::VIVUR_COMBAT_ACTION_JOIN)), "1: " + ADA + " joined"},
        {Entry(2, bo, OfType(VivurCombatAction::VIVUR_COMBAT_ACTION_SHIELD)), "2: " + BO + " activated shield."},
        {Entry(3, vivur, Attack(-1, {.Type = TargetType::Player, .PlayerIndex = 7})),
         "3: <b><color=#FF5A3C>Vazuvave</color></b> attacked Player 7"},
        {Entry(4, ada, Attack(0, {.Type = TargetType::AllPlayers})), "4: " + ADA + " attacked all players"},
        {Entry(5, ada, Attack(0, {.Type = TargetType::Projectile, .TargetProjectile = OrmekObjectHandle("p1", 1)})),
         "5: " + ADA + " attacked the projectile `p1`"},
        {Entry(6, ada, Attack(0, {.Type = TargetType::Projectile})), "6: " + ADA + " attacked an unknown projectile"},
        {Entry(7, fallen, Attack(2, {.Type = TargetType::Vivur})), ""},
        {Entry(8, ada, VivurCombatPlayerAction::CollectAmmoPickup(0, {}, OrmekObjectHandle("ammo", 1))),
         "8: " + ADA + " collected ammo pickup `ammo`"},
        {Entry(9, ada, OfType(VivurCombatAction::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP)),
         "9: " + ADA + " collected ammo pickup `missing ID`"},
        {Entry(10, ada, OfType(VivurCombatAction::VIVUR_COMBAT_ACTION_LEAVE)), "10: " + ADA + " left"},
        {Entry(11, ada, OfType(static_cast<VivurCombatAction>(6))),
         "11: " + ADA + ": Not Implemented: Action Type Value 6."},
        // An index that names nobody in the session: the line says so, in white.
        {Entry(12, nullptr, Attack(4, {.Type = TargetType::AllPlayers}), 4),
         "12: <b><color=#FFFFFF>Player 4</color></b> attacked all players"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(log->GetLogText(c.entry), c.line);

    std::vector<VivurCombatLogEntry> entries;
    for (const Case& c : cases)
        entries.push_back(c.entry);
    Bus().Fire(VivurCombatSessionDidLogSignal{entries});
    // Twelve entries give eleven lines, since the one with empty text is dropped.
    EXPECT_EQ(log->Lines().size(), std::size(cases) - 1) << "the fallen player's attack makes no line";
}

TEST_F(CombinerOverlaysTest, TheLogKeepsOneLineFewerThanItsLimit)
{
    const auto log = Log();
    log->AddLogEntry(std::string());
    EXPECT_TRUE(log->Lines().empty());
    // Thirty lines overrun the log: the oldest six go and 24 stay, so the first one left is number
    // 30 - 24 + 1 = 7.
    for (int i = 1; i <= 30; ++i)
        log->AddLogEntry(fmt::format("line {}", i));
    const std::vector<std::string> lines = log->Lines();
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines.front(), "line 7");
    EXPECT_EQ(lines.back(), "line 30");
    // The list of texts is cut at once, but the text views on screen get two frames to go before
    // they are counted.
    RunFrames(2);
    EXPECT_EQ(log->GetComponentsInChildren<Nerin::UITextView>().size(), 24u) << "old lines leave the screen";

    Bus().Fire(VivurCombatStateDidChangeSignal{VivurCombatState::VIVUR_COMBAT_STATE_ACTIVE});
    Bus().Fire(VivurCombatPlayersDidWinSignal{});
    EXPECT_EQ(log->Lines().back(), " -- Players <b>won</b> --");
    EXPECT_EQ(log->Lines().end()[-2],
              "<color=#b4acb4ff>Combat state changed to</color> <color=#ff80edff><b>Active</b></color>");
}

TEST_F(CombinerOverlaysTest, TheLogShowsNothingBeforeItsFirstLineAndOnlyWholeLinesOnceFull)
{
    const auto log = Log();
    const Ref<Engine::ScrollRect> scroll = log->GetComponent<Engine::ScrollRect>();
    ASSERT_TRUE(scroll);
    RunFrames(2);
    for (const Ref<Engine::RoundedImage>& backing : log->GetComponentsInChildren<Engine::RoundedImage>())
        EXPECT_EQ(RectTransform::Of(*backing).ScreenRect().height, 0) << "no backing is drawn before the first line";
    // Checked after each added line, so a cut that shows up while the log is still filling is
    // caught as well as one in a full log.
    for (int i = 1; i <= 10; ++i) {
        log->AddLogEntry(fmt::format("line {}", i));
        RunFrames(2);
        const Rect view = scroll->Viewport().ScreenRect();
        for (const Ref<Nerin::UITextView>& line : log->GetComponentsInChildren<Nerin::UITextView>()) {
            const Rect rect = RectTransform::Of(*line).ScreenRect();
            // A line must lie fully in the viewport or fully out of it, give or take half a unit.
            // With a viewport from 0 to 100, a line from 95 to 115 is neither and fails.
            const bool inside = rect.y >= view.y - 0.5f && rect.YMax() <= view.YMax() + 0.5f;
            const bool outside = rect.YMax() <= view.y + 0.5f || rect.y >= view.YMax() - 0.5f;
            EXPECT_TRUE(inside || outside) << line->GetText() << " of " << i << " is cut by the log's edge";
        }
    }
}

TEST_F(CombinerOverlaysTest, TheMinimapDrawsEachImpactZoneOnceAndReusesItsMarkers)
{
    const auto minimap = Place<CombinerMinimapView>(R"({"from": "@builtin/ar/vivur/Minimap"})");
    const float scale = minimap->GetMinimapScale();
    EXPECT_FLOAT_EQ(scale, 50);

    minimap->SpawnImpactZone("a", {1, 0, 2}, 0.5f);
    // A known id is left as it was: had this call moved or resized the marker, the position below
    // would be (150, 150) and the size 200.
    minimap->SpawnImpactZone("a", {3, 0, 3}, 2);
    minimap->SpawnImpactZone("b", {0, 0, 0}, 1);
    minimap->SpawnImpactZone("c", {0, 0, 0}, 1);
    ASSERT_EQ(minimap->ActiveImpactZones().size(), 3u) << "a known id is not drawn twice";
    const Ref<MinimapProjectileImpactView> a = minimap->ActiveImpactZones().at("a");
    // x and z of the room become x and y on the map, times the scale: (1, 0, 2) gives (50, 100).
    // The size is the diameter, so a radius of 0.5 gives 2 * 0.5 * 50 = 50.
    EXPECT_EQ(RectTransform::Of(*a).AnchoredPosition(), Vector2(50, 100));
    EXPECT_EQ(RectTransform::Of(*a).SizeDelta(), Vector2(50, 50));
    EXPECT_EQ(minimap->ActiveImpactZones().at("c")->GetSceneObject().Name(), "MinimapImpact (3)");

    minimap->DespawnAllImpactZones();
    EXPECT_TRUE(minimap->ActiveImpactZones().empty());
    EXPECT_FALSE(a->IsShown());
    minimap->SpawnImpactZone("d", {0, 0, 0}, 1);
    EXPECT_TRUE(minimap->ActiveImpactZones().at("d")->IsShown());
    // Passing true counts hidden markers too: d took one of the three, and a fourth would show
    // here.
    EXPECT_EQ(minimap->GetComponentsInChildren<MinimapProjectileImpactView>(true).size(), 3u) << "markers are reused";

    // The play space is as deep on the map as in the room.
    Bus().Fire(PlayerBoundsDidUpdateSignal{Engine::Bounds{{}, {4, 0.1f, 6}}});
    // Depth comes from z, not from the thin y: 4 by 6 becomes 100 by 150, while taking y at the
    // same ratio would give a depth of 2.5.
    EXPECT_EQ(RectTransform::Of(*Find(*minimap, "PlaySpace")).SizeDelta(), Vector2(100, 150));
}

TEST_F(CombinerOverlaysTest, TheMinimapTakesThePlaySpaceTheServerNamedBeforeItOpened)
{
    // The manager has to be bound and told of the area before the minimap exists. The test fires
    // no bounds signal after placing the minimap, so the size must come from what the manager
    // already knows.
    const Ref<PlayerBoundsManager> bounds = GetContainer().Create<PlayerBoundsManager>();
    GetContainer().BindInstance(bounds);
    VivurCombatLogEntry entry;
    entry.Action.Type = VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK_OUT_OF_BOUNDS;
    VivurCombatGroundBoundsProto area{.MinX = -2, .MinZ = -3, .MaxX = 2, .MaxZ = 3};
    entry.Action.OutOfBoundsInfo = VivurCombatOutOfBoundsInfo{.Damage = 5, .Bounds = ToBounds(&area)};
    const std::vector<VivurCombatLogEntry> log{entry};
    bounds->OnSignalFired(VivurCombatSessionDidLogSignal{log});

    const auto minimap = Place<CombinerMinimapView>(R"({"from": "@builtin/ar/vivur/Minimap"})");
    EXPECT_EQ(RectTransform::Of(*Find(*minimap, "PlaySpace")).SizeDelta(), Vector2(100, 150));
}

TEST_F(CombinerOverlaysTest, OnAScreenTwiceTheCanvasSizeTheArrowsStillStandAtTheInsetBorder)
{
    // The screen size is shared beyond this test, so the old one is kept and put back at the end.
    const Vector2 before = Screen::Size();
    Screen::SetSize(1080, 1920);
    RunFrames(2);
    const Ref<OffscreenObjectManager> objects = GetContainer().Create<OffscreenObjectManager>();
    GetContainer().BindInstance(objects);
    CreateComponent<OffscreenObject>();
    const auto controller = Place<OffscreenIndicatorViewController>(
        R"({"RectTransform": {}, "OffscreenIndicatorViewController": {"m_indicatorPrefab": "@builtin/ar/vivur/OffscreenIndicator",
            "m_indicatorContainer": "."}})");
    ASSERT_EQ(controller->Indicators().size(), 1u);
    const Ref<OffscreenIndicatorView> indicator = controller->Indicators().begin()->second;
    float angle = 0;
    const Vector2 border = indicator->BorderPoint({2000, 0}, angle);
    // The target at 2000 lies far past the half width of 540, so the point stops at 540 - 60 = 480
    // from the centre.
    EXPECT_FLOAT_EQ(border.x, 1080 / 2 - 60) << "the area is the screen's, in its pixels";
    indicator->GetRectTransform().SetAnchoredPosition(border);
    RunFrames(2);
    // Centre 540 plus 480 is 1020, the inset border. If the 480 were applied as canvas units on a
    // canvas half the screen's size, it would count double and land at 540 + 960 = 1500, beyond
    // the edge.
    const Vector2 shown = RectTransform::Of(*indicator).ScreenRect().Center();
    EXPECT_NEAR(shown.x, 1080 - 60, 0.5) << "60 pixels in from the right edge, not off the screen";
    EXPECT_NEAR(shown.y, 1920 / 2, 0.5);
    Screen::SetSize(static_cast<int>(before.x), static_cast<int>(before.y));
}

TEST_F(CombinerOverlaysTest, AnIndicatorSitsWhereTheLineToItsTargetCrossesTheInsetArea)
{
    const auto indicator = Place<OffscreenIndicatorView>(R"({"from": "@builtin/ar/vivur/OffscreenIndicator"})");
    // Points are measured from the screen's centre, so the area reaches from -half to half, 60
    // pixels inside each edge.
    const Vector2 half = OffscreenIndicatorView::ScreenCenter() - Vector2(60, 60);
    float angle = 0;
    // Right of the area, in its margin, level with the centre.
    EXPECT_EQ(indicator->BorderPoint({half.x + 30, 0}, angle), Vector2(half.x, 0));
    EXPECT_FLOAT_EQ(angle, 180);
    // Above it, half way to the right: along the line to the top border.
    const Vector2 top = indicator->BorderPoint({half.y / 2 + 15, half.y + 30}, angle);
    EXPECT_FLOAT_EQ(top.y, half.y);
    // The target is pulled toward the centre until its height meets the border, and x shrinks by
    // the same factor. With half.y at 100, the target (65, 130) is scaled by 100 / 130 to (50,
    // 100).
    EXPECT_NEAR(top.x, (half.y / 2 + 15) * half.y / (half.y + 30), 0.01);
    // Left, and below.
    EXPECT_EQ(indicator->BorderPoint({-half.x - 1, 0}, angle), Vector2(-half.x, 0));
    EXPECT_EQ(indicator->BorderPoint({0, -half.y - 1}, angle).y, -half.y);
}

TEST_F(CombinerOverlaysTest, AnIndicatorIsKeptForEachRegisteredObject)
{
    const Ref<OffscreenObjectManager> objects = GetContainer().Create<OffscreenObjectManager>();
    GetContainer().BindInstance(objects);
    // Registers with the manager bound just above, so the controller must pick it up from there
    // when it starts.
    const Ref<OffscreenObject> early = CreateComponent<OffscreenObject>();
    const auto controller = Place<OffscreenIndicatorViewController>(
        R"({"RectTransform": {}, "OffscreenIndicatorViewController": {"m_indicatorPrefab": "@builtin/ar/vivur/OffscreenIndicator",
            "m_indicatorContainer": "."}})");
    EXPECT_EQ(controller->Indicators().size(), 1u) << "an object registered before the controller starts";
    const Ref<OffscreenObject> late = CreateComponent<OffscreenObject>();
    EXPECT_EQ(controller->Indicators().size(), 2u);
    late->GetSceneObject().SetActive(false);
    objects->UnregisterObject(Ref<IOffscreenObject>(late));
    RunFrames(2);
    EXPECT_EQ(controller->Indicators().size(), 1u);
    // Inactive children are counted too, so the indicator must be gone and not just hidden, unlike
    // the minimap's markers.
    EXPECT_EQ(controller->GetComponentsInChildren<OffscreenIndicatorView>(true).size(), 1u);
}

TEST_F(CombinerOverlaysTest, ThePhaseToastLeavesAfterItsTimeAndThePanelSlidesUpByItsHeight)
{
    const auto toast = Place<CombinerPhaseToastView>(R"({"from": "@builtin/ar/vivur/CombinerPhaseToast"})");
    toast->Show("Phase two", "The vivur is shielded", 1);
    RunSeconds(0.5);
    EXPECT_GT(toast->TimeLeft(), 0);
    EXPECT_FALSE(toast->Hidden());
    RunSeconds(1);
    // Minus infinity marks a toast that has run out; a plain countdown would stand near -0.5 after
    // these 1.5 seconds.
    EXPECT_EQ(toast->TimeLeft(), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(toast->Hidden());

    // Set up before the button is tapped, since it can record only what is fired after it exists.
    const auto& wins = GetContainer().Create<SignalRecorder<VivurCombatPlayersDidWinSignal>>()->signals;
    const auto panel = Place<CombinerDebugPanelView>(R"({"from": "@builtin/ar/vivur/CombinerDebugPanel"})");
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(Find(*panel, "Toggle")) << "the panel's own button starts hidden";
    const float closed = RectTransform::Of(*panel).AnchoredPosition().y;
    panel->ToggleDebugMenu();
    RunFrames(2);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_FLOAT_EQ(RectTransform::Of(*panel).AnchoredPosition().y - closed, RectTransform::Of(*panel).Size().y);
    Tap(*panel, "WinButton");
    EXPECT_EQ(wins.size(), 1u);
    panel->ToggleDebugMenu();
    // IsOpen flips with the call itself; the slide back is not waited for.
    EXPECT_FALSE(panel->IsOpen());
}

} // namespace
} // namespace Tavro

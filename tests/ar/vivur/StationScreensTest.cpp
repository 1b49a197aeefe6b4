/*
 * Drives a StationViewControllerHandler purely through bus signals and checks which station screen
 * it puts up. Fake stations hold the state; the fixture's helpers change it, fire the matching
 * signal and then wait out the fade, so a dismissed screen is gone before the next check. The
 * tests keep a Ref to a screen across such a step, and it turns false once the screen has been
 * destroyed. Two inputs decide the outcome together: the proximity rule, which starts off, and the
 * latest occupancy report.
 */
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/screens/StationViewControllerHandler.h"
#include "ar/vivur/screens/StationViewControllers.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/kit/UITextView.h"

namespace Tavro {
namespace {

/// A station whose state the test sets.
class TestStation final : public Component, public ICombinerStation {
public:
    static void Describe(TypeBuilder<TestStation>& type) { type.NoMembers(); }

    bool IsOccupied() const override { return occupied; }
    bool IsCharged() const override { return charged; }
    bool IsDisabled() const override { return false; }
    float PowerLevel() const override { return power; }
    Vector3 Position() const override { return {}; }
    void DoBuild() override {}
    Tavro::StationType StationType() const override { return type; }

    // The defaults describe a fully charged, empty station, so a test sets only what differs.
    // Screens show the default power as "100%".
    Tavro::StationType type = Tavro::StationType::Power;
    bool occupied = false;
    bool charged = true;
    float power = 100;
};

class StationScreensTest : public WithStage<PhoneTest> {
protected:
    StationScreensTest()
    {
        // The declarations come first, so the bus knows these signals by the time the handler is
        // added.
        for (const SignalType& type :
             {SignalType::Of<VivurCombatStationOccupiedStateDidChangeSignal>(),
              SignalType::Of<VivurCombatStationPowerStateDidChangeSignal>(),
              SignalType::Of<VivurCombatSessionDidEndSignal>(),
              SignalType::Of<CombinerCombatDidSetProximityRequiredSignal>(),
              SignalType::Of<VivurCombatCommandViewDidTapSignal>(), SignalType::Of<VivurCombatScanButtonDidTapSignal>(),
              SignalType::Of<VivurCombatHackButtonDidTapSignal>()})
            Bus().AddSignalDeclaration(type);
        m_handler = GetContainer().AddComponent<StationViewControllerHandler>(*SceneObject::Create("Stations"));
    }

    // The returned reference is to the recorder's own list, which grows as signals arrive. Call
    // this before the taps to be counted, and read the size afterwards.
    template <class Signal>
    static std::vector<Signal>& Record()
    {
        return GetContainer().Create<SignalRecorder<Signal>>()->signals;
    }

    // The type is assigned after the component has been added, so until then the station counts as
    // a Power one. The handler hears of it only through Occupy.
    Ref<TestStation> MakeStation(Tavro::StationType type)
    {
        const Ref<TestStation> station = GetContainer().AddComponent<TestStation>(*SceneObject::Create("Station"));
        station->type = type;
        return station;
    }

    /// The station reports that the player came to it, or left it.
    void Occupy(const Ref<TestStation>& station, bool occupied)
    {
        // The state must change before the signal goes out: the signal carries just the station,
        // so a receiver has to ask it whether it is occupied.
        station->occupied = occupied;
        Bus().Fire(VivurCombatStationOccupiedStateDidChangeSignal(Ref<ICombinerStation>(station)));
        RunSeconds(FADE_SECONDS);
    }

    // Firing the value already in force is allowed, and one test relies on that having no effect.
    void SetProximityRequired(bool required)
    {
        Bus().Fire(CombinerCombatDidSetProximityRequiredSignal{required});
        RunSeconds(FADE_SECONDS);
    }

    // The cast narrows the result to station screens. Checks that nothing shows ask the handler
    // directly instead, so a controller of any other kind would fail them too.
    Ref<StationViewController> Current() const { return m_handler->CurrentController().As<StationViewController>(); }

    /// Also an inactive one.
    static Ref<SceneObject> FindAny(const Component& root, std::string_view name)
    {
        // Passing true includes inactive objects, which is how the hidden countdown is found. The
        // first match wins, and an unknown name gives an empty Ref.
        for (const Ref<Transform>& transform : root.GetComponentsInChildren<Transform>(true)) {
            if (transform->ObjectName() == name)
                return transform->GetSceneObject();
        }
        return {};
    }

    // The name must exist below the screen and carry a UITextView, since neither lookup is checked
    // here.
    static std::string TextOf(const StationViewController& screen, std::string_view name)
    {
        return FindAny(screen, name)->GetComponent<Nerin::UITextView>()->GetText();
    }

    Ref<StationViewControllerHandler> m_handler;
};

TEST_F(StationScreensTest, HoldingTheUseButtonCountsDownOnlyOnAChargedStation)
{
    SetProximityRequired(true);
    const auto power = MakeStation(Tavro::StationType::Power);
    // Rounding to the nearest whole number would give "100%", so this value tells cutting off from
    // rounding.
    power->power = 99.9f;
    power->charged = false;
    Occupy(power, true);
    const Ref<StationViewController> screen = Current();
    ASSERT_TRUE(screen.As<PowerStationViewController>());
    EXPECT_EQ(TextOf(*screen, "Power"), "99%") << "the fraction is cut off";

    const Ref<SceneObject> countdown = FindAny(*screen, "Countdown");
    screen->OnLaunchButtonPointerDown();
    RunFrames(2);
    EXPECT_FALSE(screen->IsHolding()) << "an uncharged station only warns";
    EXPECT_FALSE(countdown->IsActiveSelf());

    // No signal announces the new charge. The screen has to read it from the station itself when
    // the button goes down.
    power->charged = true;
    screen->OnLaunchButtonPointerDown();
    RunFrames(1);
    EXPECT_TRUE(countdown->IsActiveSelf());
    EXPECT_EQ(TextOf(*screen, "Countdown"), "2");
    RunSeconds(1.5);
    EXPECT_EQ(TextOf(*screen, "Countdown"), "1");
    screen->OnLaunchButtonPointerExit();
    EXPECT_FALSE(screen->IsHolding()) << "sliding off the button ends the hold";
    EXPECT_FALSE(countdown->IsActiveSelf());

    // A new hold is needed because the exit ended the last one. Half a second in, the charge goes
    // without a signal, and one frame must be enough for the screen to notice.
    screen->OnLaunchButtonPointerDown();
    RunSeconds(0.5);
    power->charged = false;
    RunFrames(1);
    EXPECT_FALSE(screen->IsHolding()) << "a station that loses its charge ends the hold";
}

TEST_F(StationScreensTest, WithTheProximityRuleOnTheScreenFollowsThePlayer)
{
    SetProximityRequired(true);
    const auto turret = MakeStation(Tavro::StationType::Turret);
    const auto power = MakeStation(Tavro::StationType::Power);
    Occupy(turret, true);
    const Ref<StationViewController> turretScreen = Current();
    ASSERT_TRUE(turretScreen.As<TurretStationViewController>());
    // Find is used rather than FindAny because the question is which controls show; FindAny would
    // also return inactive ones.
    EXPECT_TRUE(Find(*turretScreen, "AtTurret")) << "at the turret: its own controls";
    EXPECT_FALSE(Find(*turretScreen, "Anywhere"));

    // The turret is never reported as left and still says it is occupied. The newest report alone
    // must switch the screen.
    Occupy(power, true);
    EXPECT_FALSE(turretScreen) << "walking to another station dismisses the turret's screen";
    ASSERT_TRUE(Current().As<PowerStationViewController>());

    // A power change of another kind leaves the screen alone.
    const Ref<StationViewController> powerScreen = Current();
    // Were the signal applied without looking at its station, the text would change from "100%" to
    // "10%".
    turret->power = 10;
    Bus().Fire(VivurCombatStationPowerStateDidChangeSignal{Ref<ICombinerStation>(turret)});
    EXPECT_EQ(TextOf(*powerScreen, "Power"), "100%");

    // The turret still claims to be occupied here, yet the handler must not fall back to it.
    Occupy(power, false);
    EXPECT_FALSE(powerScreen);
    EXPECT_FALSE(m_handler->CurrentController());
}

TEST_F(StationScreensTest, WithTheRuleOffOnlyTheLastMannedStationIsRememberedForWhenItTurnsOn)
{
    const auto scanner = MakeStation(Tavro::StationType::Scanner);
    const auto hacking = MakeStation(Tavro::StationType::Hacking);
    Occupy(scanner, true);
    EXPECT_FALSE(m_handler->CurrentController()) << "the rule starts off: nothing shows";

    SetProximityRequired(false);
    EXPECT_FALSE(m_handler->CurrentController()) << "an unchanged rule changes nothing";

    SetProximityRequired(true);
    ASSERT_TRUE(Current().As<ScannerStationViewController>()) << "the last station reported as manned";

    // Turned off with no turret of the player's own: no screen.
    SetProximityRequired(false);
    EXPECT_FALSE(m_handler->CurrentController());
    // The hacking station takes the scanner's place as the remembered one, and leaving it empties
    // that place. The scanner still says it is occupied but does not return.
    Occupy(hacking, true);
    Occupy(hacking, false);
    SetProximityRequired(true);
    EXPECT_FALSE(m_handler->CurrentController()) << "a left station is forgotten";
}

TEST_F(StationScreensTest, TheTapScreensFireTheirSignalsAndNothingShowsAfterTheFight)
{
    auto& scans = Record<VivurCombatScanButtonDidTapSignal>();
    auto& hacks = Record<VivurCombatHackButtonDidTapSignal>();
    auto& views = Record<VivurCombatCommandViewDidTapSignal>();
    SetProximityRequired(true);
    const auto scanner = MakeStation(Tavro::StationType::Scanner);
    const auto hacking = MakeStation(Tavro::StationType::Hacking);
    const auto command = MakeStation(Tavro::StationType::Command);

    Occupy(scanner, true);
    Tap(*Current(), "Scan");
    EXPECT_EQ(scans.size(), 1u);
    Occupy(hacking, true);
    Tap(*Current(), "Hack");
    EXPECT_EQ(hacks.size(), 1u);

    Occupy(command, true);
    const Ref<StationViewController> commandScreen = Current();
    // Each tap flips the command view, and the signal carries the state after the flip: true for
    // the first tap, false for the second.
    Tap(*commandScreen, "CommandView");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(views[0].CommandViewIsShowing);
    EXPECT_FALSE(Find(*commandScreen, "PowerBar")) << "the power hides while the command view shows";
    Tap(*commandScreen, "CommandView");
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[1].CommandViewIsShowing);

    Bus().Fire(VivurCombatSessionDidEndSignal{});
    RunSeconds(FADE_SECONDS);
    EXPECT_FALSE(commandScreen);
    // The rule is still on, so this same report would have opened the scanner's screen before the
    // session ended.
    Occupy(scanner, true);
    EXPECT_FALSE(m_handler->CurrentController()) << "after the fight no station screen comes back";
}

// Without the end signal, these steps would show the scanner, as the test of the remembered
// station proves. The end of the fight must therefore clear the memory as well as the visible
// screen.
TEST_F(StationScreensTest, TurningTheRuleOnAfterTheFightBringsBackNoRememberedStation)
{
    Occupy(MakeStation(Tavro::StationType::Scanner), true); // The rule is off: remembered.
    Bus().Fire(VivurCombatSessionDidEndSignal{});
    SetProximityRequired(true);
    EXPECT_FALSE(m_handler->CurrentController());
}

} // namespace
} // namespace Tavro

/*
 * Opens the combat screen without a running fight and steers it by signals, touches and direct
 * calls, then reads its views after some frames. Player objects carry the stats: a test changes
 * them and fires the signal that announces the change. The air strike takes a longer path, in
 * which a room update makes the station manager ask the factory here for a station that the screen
 * then picks up. Signals are declared and services bound before the screen is presented. The
 * server's clock is shared static state, so a test that pins it also has to reset it.
 */
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/aiming/ReticleController.h"
#include "ar/vivur/hud/CombinerCombatViewController.h"
#include "ar/vivur/hud/CombinerDealtDamageFeedbackView.h"
#include "ar/vivur/hud/VivurPlayerStatsView.h"
#include "ar/vivur/space/PlayerBoundsManager.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "tests/ar/vivur/HeldSession.h"
#include "tests/support/RewardTemplates.h"
#include "tests/ui/StageTest.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;

// Entry 1 is the current health and entry 2 the maximum, so CharacterWith(70) stands for 70 of
// 100.
VivurCombatCharacterProto CharacterWith(int32_t health)
{
    VivurCombatCharacterProto character;
    character.CombatStats[1] = health;
    character.CombatStats[2] = 100;
    return character;
}

/// A player as the session announces it.
class Player final : public IVivurCombatSessionPlayer {
public:
    // A new player starts at full health, 100 of 100, so the first Hurt with a lower value is a
    // fall.
    Player(int32_t index, std::string codename, bool human, bool local)
        : m_index(index)
        , m_codename(std::move(codename))
        , m_human(human)
        , m_local(local)
        , m_character(CharacterWith(100))
    {
    }

    int32_t PlayerIndex() const override { return m_index; }
    bool IsHuman() const override { return m_human; }
    const IVivurCombatSessionCharacter& Character() const override { return m_character; }
    std::string Codename() const override { return m_codename; }
    bool IsLocalPlayer() const override { return m_local; }
    const VivurCombatPlayerProto& RawProto() const override { return m_proto; }
    const std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>>& WeakPoints() const override
    {
        return m_weakPoints;
    }
    bool IsStunned() const override { return false; }

    /// Gives the stats before the change.
    CombinerCombatCharacterStats SetHealth(int32_t health)
    {
        // Copied before the update, because the signal needs the old stats beside the player, who
        // already has the new ones.
        const CombinerCombatCharacterStats before = m_character.Stats();
        m_character.Update(CharacterWith(health));
        return before;
    }

private:
    int32_t m_index;
    std::string m_codename;
    bool m_human;
    bool m_local;
    VivurCombatSessionCharacter m_character;
    VivurCombatPlayerProto m_proto;
    // Stays empty: these tests give no player a weak point, but the interface has to return a map
    // by reference.
    std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>> m_weakPoints;
};

/// Stands each station of the room as an air-strike station.
class AirStrikeStations final : public CombinerStationFactory {
public:
    static void Describe(TypeBuilder<AirStrikeStations>& type) { type.Inject(&AirStrikeStations::m_container); }

    Task<Ref<CombinerStation>> Create(std::shared_ptr<StationOrmekObjectInfo> info) override
    {
        // The component is added through the container rather than directly on the object, so that
        // the container can supply what the station injects.
        const Ref<AirStrikeStation> station = m_container->AddComponent<AirStrikeStation>(*SceneObject::Create("Air"));
        station->SetStationInfo(std::move(info));
        // The result is set before the task is handed out, so the caller receives a finished task
        // and no test has to complete it.
        TaskSource<Ref<CombinerStation>> source;
        source.SetResult(station);
        return source.ToTask();
    }

private:
    Ref<Container> m_container;
};

// Presents the screen once for each test, over real station and game state managers but with a
// session manager that holds no session. The players, templates and room are members, so they live
// as long as the test that uses them.
class CombinerCombatScreenTest : public WithStage<PhoneTest> {
protected:
    CombinerCombatScreenTest()
    {
        // The whole list is declared before the container starts and the screen opens, so that
        // nothing subscribes to a signal type the bus does not know yet. A signal newly used by
        // the screen or one of its parts has to be added here.
        for (const SignalType& type :
             {SignalType::Of<VivurCombatPlayerDidJoinSignal>(), SignalType::Of<VivurCombatPlayerDidLeaveSignal>(),
              SignalType::Of<VivurCombatCharacterStatsDidChangeSignal>(),
              SignalType::Of<PlayerBoundsStateDidChangeSignal>(), SignalType::Of<CombinerGameStateDidChangeSignal>(),
              SignalType::Of<VivurCombatSessionDidUpdateSharedStateSignal>(),
              SignalType::Of<VivurCombatCommandViewDidTapSignal>(),
              SignalType::Of<CombinerCombatDidInterruptCombinerSignal>(),
              SignalType::Of<CombinerCombatEndTimeDidChangeSignal>(),
              SignalType::Of<CombinerCombatDidSetProximityRequiredSignal>(),
              SignalType::Of<VivurCombatPlayersDidWinSignal>(), SignalType::Of<VivurCombatPlayersDidLoseSignal>(),
              // The log and the minimap on the screen.
              SignalType::Of<VivurCombatSessionDidStartSignal>(), SignalType::Of<VivurCombatStateDidChangeSignal>(),
              SignalType::Of<VivurCombatSessionDidLogSignal>(),
              SignalType::Of<VivurCombatPlayerCharacterDidDieSignal>(), SignalType::Of<PlayerBoundsDidUpdateSignal>(),
              SignalType::Of<VivurCombatPlayerMovementUpdatedSignal>(),
              SignalType::Of<VivurCombatOrmekSessionDidUpdateSignal>(),
              // The air-strike station's.
              SignalType::Of<VivurCombatPlayerActionDidStartSignal>(),
              SignalType::Of<VivurCombatPlayerActionDidDealDamageSignal>()})
            Bus().AddSignalDeclaration(type);
        GetContainer().BindInstance<ICombinerSessionManager>(m_fights);
        // The fixture itself owns the templates and binds a reference to its own member, not a new
        // object.
        GetContainer().BindInstance(Ref<IGameMasterTemplateService>(&m_templates));
        GetContainer().Bind<AirStrikeStations>().As<CombinerStationFactory>();
        GetContainer().Bind<StationObjectManager>().WithInterfaces().AsOwnClass();
        StartContainer();
        // The screen's exit button leaves through the fight's states.
        GetContainer().Bind<CombinerGameStateManager>().AsOwnClass();
        m_screen = Window().Present<CombinerCombatViewController>(false);
        // Lets an opening fade run out, so that the tests start from a settled screen.
        RunSeconds(FADE_SECONDS);
        m_flash = m_screen->GetComponentInChildren<CombinerDealtDamageFeedbackView>();
    }

    void Join(const std::shared_ptr<Player>& player) { Bus().Fire(VivurCombatPlayerDidJoinSignal{player}); }

    // Sets the health and announces it with the stats from before. The new value need not be
    // lower: Hurt(me, 100) on a player at 100 announces a change without a fall.
    void Hurt(const std::shared_ptr<Player>& player, int32_t health)
    {
        const CombinerCombatCharacterStats before = player->SetHealth(health);
        Bus().Fire(VivurCombatCharacterStatsDidChangeSignal{before, player});
    }

    CombinerDealtDamageFeedbackView& Flash() { return *m_flash; }

    /// A part of the screen's layout by its name, also an inactive one.
    static Ref<SceneObject> Named(const Component& root, std::string_view name)
    {
        // The flag includes inactive objects, which the tests need because parts such as the
        // highlight start out switched off. The first match wins, and an unknown name gives an
        // empty reference.
        for (const Ref<Transform>& transform : root.GetComponentsInChildren<Transform>(true)) {
            if (transform->ObjectName() == name)
                return transform->GetSceneObject();
        }
        return {};
    }
    // Gives null both when no object has the name and when the object lacks the component, so
    // callers assert the result before using it.
    template <class T>
    Ref<T> Named(std::string_view name) const
    {
        const Ref<SceneObject> found = Named(*m_screen, name);
        return found ? found->GetComponent<T>() : nullptr;
    }

    void Bounds(PlayerBoundsState state) { Bus().Fire(PlayerBoundsStateDidChangeSignal{state}); }

    /// An air-strike station stands whose next use is that many seconds from now.
    void StandAirStrike(int64_t secondsToCharge)
    {
        // The server's clock is pinned to this moment and the station's next use is counted from
        // it. With 0 seconds the next use is now, so the station is charged; with 30 it lies
        // 30,000 ms ahead, so it is charging.
        const int64_t now = 1'800'000'000'000;
        ServerTime::SetUTCNow(DateTime::FromUnixMilliseconds(now));
        Protos::Vivur::VivurCombatOrmekSpawnedObjectProto object;
        // The id is the same on each call, so a second call describes the station that already
        // stands with a new charge time, not another station.
        object.SpawnedObject.Mutable().ObjectId = "air";
        object.SpawnedObjectType = VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType::SPAWNED_OBJECT_TYPE_STATION;
        object.SetStation({.Station = VivurCombatStation::VIVUR_COMBAT_STATION_AIR_STRIKE,
                           .NextUseAvailableMs = now + secondsToCharge * 1000});
        m_room.Apply({.OrmekSessionId = "room", .SpawnedObjects = {object}});
        // Applying the proto only changes the room's data; this signal is what tells the listeners
        // to look at it. The frames after it give the station time to be created and the button
        // time to follow.
        Bus().Fire(VivurCombatOrmekSessionDidUpdateSignal{m_room});
        RunFrames(2);
    }

    RewardTemplates m_templates;
    VivurCombatOrmekSession m_room;
    HeldSession m_fights; ///< No session: the screen opens outside a fight.
    Ref<CombinerCombatViewController> m_screen;
    Ref<CombinerDealtDamageFeedbackView> m_flash;
    // The indexes are also the keys of the screen's rows: 0 for the local player, 1 for the other
    // human and -1 for the opponent, who is neither human nor local.
    std::shared_ptr<Player> me = std::make_shared<Player>(0, "ada", true, true);
    std::shared_ptr<Player> friendly = std::make_shared<Player>(1, "bo", true, false);
    std::shared_ptr<Player> vivur = std::make_shared<Player>(-1, "Vazuvave", false, false);
};

TEST_F(CombinerCombatScreenTest, ARepeatedJoinKeepsOneRowWithItsPortraitAndALeaveTakesItAway)
{
    ASSERT_TRUE(m_screen);
    EXPECT_TRUE(m_screen->PlayerStatsViews().empty()) << "no rows without a session";
    Join(me);
    Join(vivur);
    Join(friendly);
    // A reference to the screen's own map, so the later joins and the leave show in it without
    // asking again.
    const auto& rows = m_screen->PlayerStatsViews();
    ASSERT_EQ(rows.size(), 3u);
    const Ref<VivurPlayerStatsView> friendsRow = rows.at(1);
    // The portrait may be any of ten, so only its range is checked. The number is kept to prove
    // that later updates do not choose a new one.
    const std::optional<int> portrait = friendsRow->Portrait();
    ASSERT_TRUE(portrait);
    EXPECT_GE(*portrait, 1);
    EXPECT_LE(*portrait, 10);
    EXPECT_EQ(rows.at(0)->Name(), "ada");
    EXPECT_EQ(rows.at(-1)->Name(), "Vazuvave");

    // The repeated join comes together with a health change, so both ways of touching a known row
    // are covered by the checks below.
    Join(friendly);
    Hurt(friendly, 60);
    RunFrames(2);
    EXPECT_EQ(rows.at(1).Get(), friendsRow.Get()) << "the row of a known player is reused";
    // Three rows exist, yet the friend's parent has a single child, so the other two hang
    // elsewhere. A duplicate row would make the count 2 even if the map still held one entry.
    EXPECT_EQ(friendsRow->GetTransform().Parent()->ChildCount(), 1) << "no second row on screen";
    EXPECT_EQ(friendsRow->Portrait(), portrait) << "an update keeps the portrait";

    Bus().Fire(VivurCombatPlayerDidLeaveSignal{friendly});
    RunFrames(2);
    EXPECT_FALSE(rows.contains(1));
    // The reference held since the join turns empty once the row's object is destroyed, which
    // shows that the row was not merely dropped from the map.
    EXPECT_FALSE(friendsRow) << "the row leaves with its player";
}

TEST_F(CombinerCombatScreenTest, OnlyAFallOfTheLocalPlayersHealthFlashes)
{
    Join(me);
    Join(friendly);
    Hurt(friendly, 50);
    EXPECT_FALSE(Flash().IsFlashing()) << "another player's hurt";
    // Goes from 100 to 100: the signal arrives for the right player, but the health before and
    // after is equal.
    Hurt(me, 100);
    EXPECT_FALSE(Flash().IsFlashing()) << "no fall";
    Hurt(me, 70);
    EXPECT_TRUE(Flash().IsFlashing());
    RunSeconds(1);
    EXPECT_FALSE(Flash().IsFlashing());
    EXPECT_TRUE(Flash().Hidden()) << "the flash fades and hides";

    m_screen->GetSceneObject().SetActive(false);
    // From 70 to 40 this is a real fall, so only the inactive screen can keep the flash away.
    Hurt(me, 40);
    EXPECT_FALSE(Flash().IsFlashing()) << "nothing while the screen is inactive";
}

TEST_F(CombinerCombatScreenTest, TheAirStrikeLightsOnlyOnceTheVivurIsInterrupted)
{
    const Ref<UIButton> button = Named<UIButton>("AirStrike");
    // Searched below the button rather than in the whole screen, so that a part of the same name
    // elsewhere cannot be taken for its highlight.
    const Ref<SceneObject> attention = Named(*Named<UIButton>("AirStrike"), "Attention");
    ASSERT_TRUE(button && attention);
    EXPECT_FALSE(button->IsInteractable()) << "dark when the screen opens";
    EXPECT_FALSE(attention->IsActiveSelf());
    // Called directly because the button is dark. The handler itself has to cope with there being
    // no station.
    m_screen->OnAirStrikeLaunchButtonPressed();
    RunFrames(2);
    EXPECT_FALSE(button->IsInteractable()) << "a press without a station does nothing";

    Bus().Fire(CombinerCombatDidInterruptCombinerSignal{DateTime::FromUnixMilliseconds(1'800'000'000'000)});
    RunFrames(2);
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_TRUE(attention->IsActiveSelf()) << "the highlight shows with it";

    StandAirStrike(0);
    ASSERT_TRUE(m_screen->AirStrikeStation());
    EXPECT_TRUE(button->IsInteractable()) << "a charged station keeps it lit";
    // The vivur stays interrupted, so what darkens the button now is the station's charge alone.
    StandAirStrike(30);
    EXPECT_FALSE(button->IsInteractable()) << "dark while the station charges";
    EXPECT_FALSE(attention->IsActiveSelf());
    // The pinned time is static and would carry over into the tests that run after this one.
    ServerTime::SetUTCNow({});
}

TEST_F(CombinerCombatScreenTest, TheOutOfBoundsWarningFadesInOnceAndOutAgain)
{
    const Ref<Nerin::UIView> warning = Named<Nerin::UIView>("OutOfBounds");
    ASSERT_TRUE(warning);
    EXPECT_TRUE(warning->Hidden());
    // This is the state that the hidden warning already stands for, so no fade may start from it.
    Bounds(PlayerBoundsState::InBounds);
    RunFrames(2);
    EXPECT_TRUE(warning->Hidden()) << "in bounds while hidden changes nothing";

    Bounds(PlayerBoundsState::OutOfBounds);
    // Short enough to stop inside the fade. The opacity read here lies strictly between 0 and 1,
    // which the next check needs as its base.
    RunSeconds(0.1);
    const float halfway = warning->Opacity();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    Bounds(PlayerBoundsState::OutOfBounds);
    RunFrames(1);
    // A fade started over would fall back towards 0 and so below the value noted before the
    // repeated signal.
    EXPECT_GE(warning->Opacity(), halfway) << "a second warning does not start the fade again";
    RunSeconds(0.2);
    EXPECT_FALSE(warning->Hidden());
    EXPECT_FLOAT_EQ(warning->Opacity(), 1);

    Bounds(PlayerBoundsState::InBounds);
    RunSeconds(0.3);
    EXPECT_TRUE(warning->Hidden()) << "back in bounds it fades out";
}

TEST_F(CombinerCombatScreenTest, TheInstructionReturnsFiveSecondsAfterTheFingerLeavesAndTheReticleFollowsIt)
{
    const Ref<SceneObject> instruction = Named(*m_screen, "Instruction");
    const Ref<ReticleController> reticle = Named<ReticleController>("Reticle");
    ASSERT_TRUE(instruction && reticle);
    const Vector2 finger = Screen::Size() / 2;
    InputFeed::TouchDown(finger);
    // Two frames, because the touch only begins in the first and counts as held from the second.
    RunFrames(2);
    EXPECT_FALSE(instruction->IsActiveSelf());
    EXPECT_TRUE(reticle->ReticleIsVisible()) << "the reticle shows under a finger";
    InputFeed::TouchUp(finger);
    RunFrames(2);
    EXPECT_FALSE(reticle->ReticleIsVisible());

    // Together with the two frames above this stays under five seconds; the further second below
    // passes the limit.
    RunSeconds(4.5);
    EXPECT_FALSE(instruction->IsActiveSelf()) << "not before five idle seconds";
    RunSeconds(1);
    EXPECT_TRUE(instruction->IsActiveSelf());
    InputFeed::TouchDown(finger);
    RunFrames(2);
    EXPECT_FALSE(instruction->IsActiveSelf()) << "a touch hides it at once";
    InputFeed::TouchUp(finger);
    RunSeconds(2);
    // About two seconds after the second release. A timer that had kept its earlier five and a
    // half seconds would show the instruction again here.
    EXPECT_FALSE(instruction->IsActiveSelf()) << "the idle time starts again";
}

TEST_F(CombinerCombatScreenTest, OnlyAHeldTouchAimsNotTheFramesInWhichItBeginsOrEnds)
{
    const Ref<SceneObject> instruction = Named(*m_screen, "Instruction");
    const Ref<ReticleController> reticle = Named<ReticleController>("Reticle");
    ASSERT_TRUE(instruction && reticle);
    // Past the five idle seconds, so the instruction shows and the frame in which it goes away can
    // be told exactly.
    RunSeconds(5.5);
    ASSERT_TRUE(instruction->IsActiveSelf());
    const Vector2 finger = Screen::Size() / 2;

    InputFeed::TouchDown(finger);
    // One frame at a time from here on: the first sees the touch begin, the second sees it held.
    // Running both at once would hide the difference this test is about.
    RunFrames(1);
    EXPECT_FALSE(reticle->ReticleIsVisible()) << "a touch that has just begun";
    EXPECT_TRUE(instruction->IsActiveSelf()) << "the idle time goes on while the touch begins";
    RunFrames(1);
    EXPECT_TRUE(reticle->ReticleIsVisible()) << "the touch held";
    EXPECT_FALSE(instruction->IsActiveSelf());

    InputFeed::TouchUp(finger);
    RunFrames(1);
    EXPECT_FALSE(reticle->ReticleIsVisible()) << "a touch that has just ended";
}

TEST_F(CombinerCombatScreenTest, TheScreenStepsAsideWhileACommandViewShows)
{
    // The screen's fade is read from this group's alpha. Taking an existing one first matters,
    // since a second group would not show what the screen does.
    const Ref<CanvasGroup> group = m_screen->GetSceneObject().GetOrAddComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    Bus().Fire(VivurCombatCommandViewDidTapSignal{true});
    RunFrames(1);
    EXPECT_TRUE(m_screen->IsFading()) << "it hides with its animation";
    // The extra 0.2 seconds let the fade end for certain before the alpha is compared with 0.
    RunSeconds(FADE_SECONDS + 0.2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    Bus().Fire(VivurCombatCommandViewDidTapSignal{false});
    RunSeconds(FADE_SECONDS + 0.2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "and shows again when the command view closes";
    EXPECT_TRUE(m_screen->GetSceneObject().IsActiveSelf());
}

} // namespace
} // namespace Tavro

/*
 * Follows a station's charge, power and disabled state from the times in its server message and
 * from actions replayed over the bus. MakeStation builds a station with chosen times; the tests
 * then move the server clock or fire signals and read the result back. Replayed uses and hits sit
 * on top of the server's times until they run out. Tests call Bind and StartContainer before
 * creating stations, so that the station templates can be supplied.
 */
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/api/vivur/stations/CombinerStationSignals.h"
#include "ar/vivur/CombinerCombatStationTemplates.h"
#include "ar/vivur/CombinerInteractionManager.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "ar/vivur/stations/StationObjectManager.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/ar/vivur/VivurFightTest.h"
#include "tests/support/RewardTemplates.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;
using TargetType = VivurCombatTarget::TargetType;

class VivurStationsTest : public VivurFightTest {
protected:
    VivurStationsTest()
    {
        Declare<CombinerCombatDidSetProximityRequiredSignal, VivurCombatStationOccupiedStateDidChangeSignal,
                VivurCombatVivurDidHackSignal, VivurCombatHackButtonDidTapSignal, VivurCombatCommandViewDidTapSignal>();
        Protos::Settings::VivurCombatStationTemplateProto shield{.Station =
                                                                     VivurCombatStation::VIVUR_COMBAT_STATION_SHIELD};
        // The replay test adds these two up: a use blocks the station for 5000 + 8000 = 13,000 ms
        // from its start. Changing either value changes the result expected there.
        shield.Action.Mutable().ActionDurationMs = 5000;
        shield.Action.Mutable().ActionCooldownMs = 8000;
        // The shield is the one kind given a template here; the test for a missing template relies
        // on the turret having none.
        m_templateService.m_stations.AddOrUpdateTemplate("shield", shield);
    }

    // The message is filled in and handed to the info before the station receives it, so the
    // station starts out with its times. The object id is the fixed "station", which the replayed
    // uses name.
    template <class Station>
    Ref<Station> MakeStation(VivurCombatStation kind, int64_t lastUsedMs, int64_t nextUseMs, int64_t lastDamagedMs = 0)
    {
        VivurCombatOrmekSpawnedObjectProto object;
        object.SpawnedObject.Mutable().ObjectId = "station";
        object.SpawnedObjectType = VivurCombatOrmekSpawnedObjectProto_SpawnedObjectType::SPAWNED_OBJECT_TYPE_STATION;
        object.SetStation({.Station = kind,
                           .LastUsedMs = lastUsedMs,
                           .NextUseAvailableMs = nextUseMs,
                           .LastDamagedMs = lastDamagedMs});
        auto info = std::make_shared<StationOrmekObjectInfo>();
        info->Set(object);
        const Ref<Station> station = GetContainer().AddComponent<Station>(*SceneObject::Create("Station"));
        station->SetStationInfo(std::move(info));
        return station;
    }

    // Must run before StartContainer. It binds the fixture's own template service, with the shield
    // template already in it.
    void Bind() { GetContainer().BindInstance(Ref<IGameMasterTemplateService>(&m_templateService)); }

    // Takes absolute Unix milliseconds, not an offset from NOW_MS, so At(0) is the epoch and
    // matches a last use of 0 in a station message.
    static DateTime At(int64_t ms) { return DateTime::FromUnixMilliseconds(ms); }

    RewardTemplates m_templateService;
};

TEST_F(VivurStationsTest, ChargePowerAndTheDisabledStateFollowTheStationsTimes)
{
    struct Case {
        const char* what;
        int64_t lastUsed, nextUse, lastDamaged;
        bool charged, disabled;
        float power;
    };
    // Power is the elapsed share of the wait. Two seconds into four gives 50; for the damaged
    // station the count starts at the damage, so 1000 of 4000 ms gives 25, where counting from the
    // use would give about 73. Damage disables a station only if it is later than the last use, so
    // equal times in the last row do not.
    const Case cases[] = {
        {"next use now: charged", NOW_MS - 4000, NOW_MS, 0, true, false, 100},
        {"half way from the last use", NOW_MS - 2000, NOW_MS + 2000, 0, false, false, 50},
        {"damaged after the use: disabled, counted from the damage", NOW_MS - 8000, NOW_MS + 3000, NOW_MS - 1000, false,
         true, 25},
        {"damaged as it was used: not disabled", NOW_MS - 1000, NOW_MS + 3000, NOW_MS - 1000, false, false, 25},
    };
    Bind();
    StartContainer();
    for (const Case& c : cases) {
        const auto station = MakeStation<HackingStation>(VivurCombatStation::VIVUR_COMBAT_STATION_SHIELD, c.lastUsed,
                                                         c.nextUse, c.lastDamaged);
        EXPECT_EQ(station->IsCharged(), c.charged) << c.what;
        EXPECT_EQ(station->IsDisabled(), c.disabled) << c.what;
        EXPECT_FLOAT_EQ(station->PowerLevel(), c.power) << c.what;
    }
}

TEST_F(VivurStationsTest, ReplayedUsesAndHitsOverrideTheServerUntilTheyRunOut)
{
    Bind();
    StartContainer();
    // The next use lies 1 ms in the past, so the station starts charged and what follows must come
    // from the replay.
    const auto station = MakeStation<HackingStation>(VivurCombatStation::VIVUR_COMBAT_STATION_SHIELD, 0, NOW_MS - 1);
    const auto other = MakeStation<HackingStation>(VivurCombatStation::VIVUR_COMBAT_STATION_SHIELD, 0, NOW_MS - 1);
    ASSERT_TRUE(station->IsCharged());

    // A use: next use after the cooldown and the duration.
    VivurCombatPlayerAction use =
        VivurCombatPlayerAction::Shield(1, At(NOW_MS), At(NOW_MS + 5000), OrmekObjectHandle("station", -1));
    Bus().Fire(VivurCombatPlayerActionDidStartSignal{use});
    EXPECT_EQ(station->NextUseAvailable(), At(NOW_MS + 13'000));
    EXPECT_FALSE(station->IsCharged());

    // A hit on all stations disables each of them, named or not.
    VivurCombatTarget all{.Type = TargetType::AllStations};
    VivurCombatPlayerAction hit =
        VivurCombatPlayerAction::Attack(-1, At(NOW_MS), At(NOW_MS + 100), At(NOW_MS + 200), all, 5, false, false, {});
    // The end of the disabling is set on the attack by hand, because the factory call above takes
    // no such time.
    hit.AttackInfo->DisableStationEndTime = At(NOW_MS + 4000);
    SetServerMs(NOW_MS + 200);
    Bus().Fire(VivurCombatPlayerActionDidDealDamageSignal{hit});
    EXPECT_TRUE(other->IsDisabled());
    // The damage is dated by the action's own hit time, NOW_MS + 100, and not by the clock when
    // the signal arrives, NOW_MS + 200.
    EXPECT_EQ(station->LastDamaged(), At(NOW_MS + 100));

    // Once the replayed next use has passed, the server's times rule again.
    SetServerMs(NOW_MS + 4001);
    RunFrames(1);
    EXPECT_TRUE(station->IsCharged());
    EXPECT_EQ(station->NextUseAvailable(), At(NOW_MS - 1));
}

TEST_F(VivurStationsTest, AUseOfAKindWithoutATemplateIsForgottenWithAnError)
{
    Bind();
    StartContainer();
    const auto station = MakeStation<HackingStation>(VivurCombatStation::VIVUR_COMBAT_STATION_TURRET, 0, NOW_MS - 1);
    VivurCombatPlayerAction use =
        VivurCombatPlayerAction::Shield(1, At(NOW_MS), At(NOW_MS + 5000), OrmekObjectHandle("station", -1));
    Bus().Fire(VivurCombatPlayerActionDidStartSignal{use});
    EXPECT_EQ(TakeErrors("Missing station template data for VIVUR_COMBAT_STATION_TURRET"), 1);
    // The failed lookup leaves the station as the server described it: last used at 0 and still
    // charged, instead of taking on a use with no known cooldown.
    EXPECT_EQ(station->LastUsed(), At(0));
    EXPECT_TRUE(station->IsCharged());
}

TEST_F(VivurStationsTest, AHackNeedsACharge)
{
    auto& hacks = Record<VivurCombatVivurDidHackSignal>();
    Bind();
    StartContainer();
    MakeStation<HackingStation>(VivurCombatStation::VIVUR_COMBAT_STATION_SHIELD, 0, NOW_MS + 1000);
    Bus().Fire(VivurCombatHackButtonDidTapSignal{});
    EXPECT_TRUE(hacks.empty());
    // Exactly the next use time, which already counts as charged. The earlier tap was not kept, so
    // one hack comes from two taps.
    SetServerMs(NOW_MS + 1000);
    Bus().Fire(VivurCombatHackButtonDidTapSignal{});
    EXPECT_EQ(hacks.size(), 1u);
}

TEST_F(VivurStationsTest, TheCommandViewOpensOnlyOnAChargedStationAndAlwaysCloses)
{
    Bind();
    StartContainer();
    // The camera child starts inactive, so a later active state can come just from the station
    // opening its view.
    const Ref<SceneObject> object = GetContainer().Instantiate(Content::Parse<SceneObject>(
        R"({"CommandStation": {"m_commandCamera": "Above"}, "children": {"Above": {"active": false, "Camera": {}}}})"));
    const auto command = object->GetComponent<CommandStation>();
    const auto info = std::make_shared<StationOrmekObjectInfo>();
    VivurCombatOrmekSpawnedObjectProto message;
    message.SpawnedObject.Mutable().ObjectId = "station-command";
    // The charge depends on the times alone here: the next use is a second away and no station
    // kind is given.
    message.SetStation({.NextUseAvailableMs = NOW_MS + 1000});
    info->Set(message);
    command->SetStationInfo(info);
    // Reads the child's own active flag afresh at each call, so it reports the camera itself and
    // not what the station says about it.
    const auto showing = [&] { return object->GetTransform().Find("Above")->GetSceneObject().IsActiveSelf(); };

    // Not charged: the view stays closed, though the station keeps the request.
    Bus().Fire(VivurCombatCommandViewDidTapSignal{true});
    EXPECT_FALSE(showing());
    EXPECT_TRUE(command->IsShowingCommandView());

    // Now charged, but the kept request is not what opens the view in this test; the tap is sent
    // again.
    SetServerMs(NOW_MS + 1000);
    Bus().Fire(VivurCombatCommandViewDidTapSignal{true});
    EXPECT_TRUE(showing());
    // Closing needs no charge.
    SetServerMs(NOW_MS);
    Bus().Fire(VivurCombatCommandViewDidTapSignal{false});
    EXPECT_FALSE(showing());
    EXPECT_FALSE(command->IsShowingCommandView());
}

} // namespace
} // namespace Tavro

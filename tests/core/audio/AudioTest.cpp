/*
 * Checks that lightning is heard only when sparks hit the point of interest while the player is in
 * its region, and not more often than the sound's minimum gap allows. A looping particle system
 * shoots sparks at a collider, region signals on the bus move the player in and out, and the
 * sandbox's audio device keeps the list of played events. The test is one long sequence whose
 * steps build on each other.
 */
#include "core/audio/LightningStrikeAudioHandler.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/IHasRegionID.h"
#include "sandbox/device/feedback/DeviceAudio.h"
#include "signals/MapSignals.h"
#include "tests/ui/StageTest.h"

#include <algorithm>

namespace Tavro {

namespace {

// The least that can give the handler a region: a collider's neighbour with an ID read from the
// scene.
struct TestPoi final : Component, IHasRegionID {
    static void Describe(TypeBuilder<TestPoi>& type) { type.Field<&TestPoi::regionID>("m_regionID"); }
    const std::string& RegionID() const override { return regionID; }

    std::string regionID;
};

// A storm that sends a spark every 0.25 s at the point of interest, with a rock behind it.
constexpr std::string_view STORM = R"({
  "children": {
    "Poi": {"position": [0, 0, 5], "BoxCollider": {"size": [4, 4, 0.5]}, "TestPoi": {"m_regionID": "poi"},
            "LightningStrikeAudioHandler": {"m_particleSystem": "Storm", "m_poi": "Poi"}},
    "Storm": {"ParticleSystem": {"loop": true, "rate": 4, "spread": 0, "velocity": [0, 0, 20], "lifetime": 2,
                                 "playOnEnable": true, "collidesWith": ["Default"]}},
    "Rock": {"position": [0, 0, 10], "BoxCollider": {"size": [4, 4, 0.5]}}
  }
})";

class AudioTest : public StageTest {
protected:
    AudioTest()
    {
        Bus().AddSignalDeclaration<PlayerAvatarDidEnterRegionSignal>();
        Bus().AddSignalDeclaration<PlayerAvatarDidExitRegionSignal>();
        // The effects bank comes with the base assets, which this stage does not download.
        GetDevice().Get<Sandbox::DeviceAudio>().LoadBank("Effects", "bank\nevent:/SFX/LightningStrike\n");
    }

    long Strikes()
    {
        // Counts since the start of the test, so the expected numbers below are running totals.
        return std::ranges::count(GetDevice().Get<Sandbox::DeviceAudio>().Played(), "event:/SFX/LightningStrike");
    }
};

TEST_F(AudioTest, LightningSoundsWhenItsSparksHitThePoiWhileThePlayerIsInItsRegion)
{
    const Ref<SceneObject> storm = Instantiate(Content::Parse<SceneObject>(STORM));
    RunSeconds(3);
    EXPECT_EQ(Strikes(), 0) << "the player is not in the region";

    // Leaving or entering a foreign region must not count as being in this one.
    Bus().Fire(PlayerAvatarDidExitRegionSignal{.RegionID = "elsewhere"});
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{.RegionID = "other"});
    RunSeconds(1);
    EXPECT_EQ(Strikes(), 0) << "another region is not this one";

    // The first hit sounds at once and the next sound has to wait 2 s. So there is one after 1.5 s
    // and a second by 3 s, while a third would need at least 4 s.
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{.RegionID = "poi"});
    RunSeconds(1.5);
    EXPECT_EQ(Strikes(), 1) << "hits come every 0.25 s, and two sounds are at least 2 s apart";
    RunSeconds(1.5);
    EXPECT_EQ(Strikes(), 2);

    const Ref<Transform> poi = storm->GetTransform().Find("Poi");
    // The box is 4 wide, so at x = 20 it spans 18 to 22 and the sparks along x = 0 fly past it to
    // the rock.
    poi->SetLocalPosition({20, 0, 5});
    RunSeconds(3);
    EXPECT_EQ(Strikes(), 2) << "the sparks hit only the rock";
    // Back in the line of fire, so that the silence below can only come from the player's leaving.
    poi->SetLocalPosition({0, 0, 5});

    Bus().Fire(PlayerAvatarDidExitRegionSignal{.RegionID = "poi"});
    RunSeconds(3);
    EXPECT_EQ(Strikes(), 2) << "the player has left";

    // Disabled before the player enters, so the signal finds no listener.
    poi->GetComponent<LightningStrikeAudioHandler>()->SetEnabled(false);
    Bus().Fire(PlayerAvatarDidEnterRegionSignal{.RegionID = "poi"});
    RunSeconds(3);
    EXPECT_EQ(Strikes(), 2) << "a disabled handler no longer listens";
}

} // namespace
} // namespace Tavro

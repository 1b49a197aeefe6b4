/*
 * Plays finger input on a geode and follows it from swipe to landing. The fixture builds a small
 * physical stage, records the resist and open signals, and passes made-up fingers straight to the
 * handler. The tests then run frames until the geode has landed or the clock has changed. Since a
 * throw slows the global clock, several tests also check that the time scale and the fixed step
 * come back.
 */
#include "inventory/geodes/GeodeInteraction.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using Result = GeodeInteractionOpenResult;

/// A geode on the ground before a camera, with the tiers of three, six and more taps.
constexpr const char* STAGE = R"({
  "children": {
    "Camera": {"position": [0, 1, -6], "Camera": {"fieldOfView": 50}},
    "Ground": {"position": [0, -0.5, 0], "BoxCollider": {"size": [40, 1, 40]}},
    "Geode": {"position": [0, 0.5, 0], "Rigidbody": {}, "SphereCollider": {}, "Selectable": {}, "OpenableGeode": {}},
    "Handler": {"GeodeInteractionHandler": {
      "m_camera": "Camera", "m_geode": "Geode", "m_groundCollider": "Ground",
      "m_minimumSwipeDistance": 2, "m_minimumCurvedSwipeDelta": 100, "m_dragForceMultiplier": 2,
      "m_openTiers": [{"Result": "BarelyOpen", "MinNumberOfTaps": 0}, {"Result": "Normal", "MinNumberOfTaps": 3},
                      {"Result": "Max", "MinNumberOfTaps": 6}]}}
  }
})";

class GeodeInteractionTest : public SignalTest {
protected:
    GeodeInteractionTest()
    {
        // Recording starts before the stage exists, so no signal from its first frames can be
        // missed. The recorded lists are kept by pointer and read after the swipes.
        m_resists = &Record<GeodeDidResistSignal>();
        m_opens = &Record<GeodeDidOpenSignal>();
        m_stage = Instantiate(Content::Parse<SceneObject>(STAGE));
        m_handler = m_stage->GetComponentInChildren<GeodeInteractionHandler>();
        m_geode = m_stage->GetComponentInChildren<OpenableGeode>();
        m_geode->Selectable()->SetSelected(true);
        RunFrames(3);
    }

    /// Down on the geode, held with the sideways travel, and up after the seconds, `up` world units higher.
    void Swipe(float seconds, float up, float sideways = 0)
    {
        const Camera& camera = *m_stage->GetComponentInChildren<Camera>();
        const Vector3 at = m_geode->GetTransform().Position();
        // Both ends of the travel are projected through the camera, so the tests can give heights
        // in world units, the handler gets screen positions, and the geode may be swiped wherever
        // it now is.
        const Vector3 start = camera.WorldToScreenPoint(at);
        const Vector3 end = camera.WorldToScreenPoint(at + Vector3{0, up, 0});
        Finger finger{.startScreenPosition = {start.x, start.y}, .screenPosition = {start.x, start.y}};
        m_handler->OnFingerDown(finger);
        // The old position has to be saved before the finger moves, or the held finger would show
        // no movement.
        finger.lastScreenPosition = finger.screenPosition;
        finger.screenPosition = {start.x + sideways, end.y};
        m_handler->OnFingerHeld(finger);
        // The age is set after the held call, so the duration of the swipe counts at release.
        finger.age = seconds;
        m_handler->OnFingerUp(finger);
    }

    void Tap(int times) const
    {
        for (int tap = 0; tap < times; ++tap)
            m_handler->OnTap({});
    }

    Ref<SceneObject> m_stage;
    Ref<GeodeInteractionHandler> m_handler;
    Ref<OpenableGeode> m_geode;
    std::vector<GeodeDidResistSignal>* m_resists = nullptr;
    std::vector<GeodeDidOpenSignal>* m_opens = nullptr;
};

TEST_F(GeodeInteractionTest, TheLastTierInTheListThatTheTapsReachHolds)
{
    // The tiers begin at 0, 3 and 6 taps. The rows take both sides of the two upper limits, and 9
    // shows that the last tier has no upper end.
    const std::pair<uint32_t, Result> rows[] = {
        {0, Result::BarelyOpen}, {2, Result::BarelyOpen}, {3, Result::Normal},
        {5, Result::Normal},     {6, Result::Max},        {9, Result::Max},
    };
    for (const auto& [taps, result] : rows)
        EXPECT_EQ(m_handler->GetTier(taps).Result, result) << taps << " taps";
}

TEST_F(GeodeInteractionTest, ShortSlowOrDownwardSwipesResistAndTheGeodeStays)
{
    // Far enough, but over in 0.2 seconds, where the throws that succeed below take 0.4.
    Swipe(0.2f, 10);
    Swipe(0.5f, -3);
    // One unit up is less than the minimum swipe distance of 2.
    Swipe(0.5f, 1);
    EXPECT_EQ(m_resists->size(), 3u);
    EXPECT_TRUE(m_handler->IsGeodeOnGround());
}

TEST_F(GeodeInteractionTest, ATossOpensWhereItLandsByTheTapsOfItsFlight)
{
    Tap(5); // On the ground: these do not count.
    // Three units pass the minimum of 2, and 150 sideways passes the 100 needed for a curved
    // swipe, which earns the bonus.
    Swipe(0.4f, 3, 150);
    ASSERT_FALSE(m_handler->IsGeodeOnGround());
    RunFrames(2);
    // Four taps reach the tier of 3 but not that of 6. Had the five taps on the ground counted as
    // well, 9 would have given Max.
    Tap(4);
    ASSERT_TRUE(RunUntil([&] { return !m_opens->empty(); }));
    EXPECT_EQ(m_opens->front().Tier.Result, Result::Normal);
    EXPECT_TRUE(m_opens->front().HasBonus) << "the sideways travel before the throw";
    EXPECT_EQ(m_handler->TapsOnGeode(), 0u);
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 10)) << "the slow motion ends";
    EXPECT_EQ(m_opens->size(), 1u) << "it stays open while it rests";
}

TEST_F(GeodeInteractionTest, AThrowDuringTheLastOnesSlowMotionTakesItOverAndGivesTheClockBackOnce)
{
    // Slow motion may change the physics step along with the time scale, so both are compared with
    // their values from before the throw.
    const float fixedStep = Time::FixedDeltaTime();
    Swipe(0.4f, 3);
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() < 1 && m_handler->IsGeodeOnGround(); }, 10));
    // Waits until the scale is on its way back to 1, so the second throw falls inside the first
    // slow motion.
    ASSERT_TRUE(RunUntil([] { return Time::Scale() > 0.5f; }, 10)) << "the first slow motion is easing off";
    Swipe(0.4f, 3);
    ASSERT_FALSE(m_handler->IsGeodeOnGround());
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 0.5f; }, 2)) << "the second throw slows the clock again";
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 10));
    // Leaves time for a late step of the first slow motion to show itself. The clock must stay at
    // 1, and the fixed step must be the original one, not a slowed value picked up by the second
    // throw.
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedDeltaTime(), fixedStep);
}

TEST_F(GeodeInteractionTest, ASceneThatEndsInSlowMotionGivesTheClockBack)
{
    const float fixedStep = Time::FixedDeltaTime();
    Swipe(0.4f, 3);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 2));
    // Checked without running another frame: deactivation itself has to restore the clock, which
    // is global and would otherwise stay slow for whatever runs next.
    m_stage->SetActive(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedDeltaTime(), fixedStep);
}

} // namespace
} // namespace Tavro

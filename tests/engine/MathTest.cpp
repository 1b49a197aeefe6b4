/*
 * Checks the numeric helpers, rotations, matrices, ray tests, curves, colours and random numbers
 * against results that can be worked out by hand. Vectors are compared through a matcher with a
 * small tolerance, while integers, clamped values and range ends are compared exactly. Random
 * tests use fixed seeds, so each run draws the same numbers.
 */
#include "engine/base/Random.h"
#include "engine/math/Curve.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// Compares by distance, so the error of all three axes together must stay below a thousandth; the
// listener prints the actual vector on failure.
MATCHER_P(IsNear, expected, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, expected) < 1e-3f;
}

TEST(Math, RoundsHalvesToEvenAndGuardsCasts)
{
    EXPECT_EQ(Math::RoundToInt(2.5), 2);
    EXPECT_EQ(Math::RoundToInt(-3.5), -4);
    EXPECT_EQ(Math::ToInt(NAN), 0);
    // Two to the 63rd is one more than INT64_MAX, so the cast must clamp to stay defined.
    EXPECT_EQ(Math::ToInt64(0x1p63), INT64_MAX);
    EXPECT_EQ(Math::Truncate<uint8_t>(-4), 0);
    // -710 is the same direction as 10, and the short way from 350 to 10 is 20 forwards.
    EXPECT_EQ(Math::DeltaAngle(350, -710), 20);
}

TEST(Math, SmoothDampArrivesWithoutOvershooting)
{
    float position = 0;
    // At this speed two unchecked frames would cover about 16.7 and pass the target of 10.
    float velocity = 500;
    for (int frame = 0; frame < 120; ++frame) {
        position = Math::SmoothDamp(position, 10, velocity, 0.2f, Math::INFINITE, 1 / 60.f);
        ASSERT_LE(position, 10);
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Quaternion, IsLeftHandedAndTurnsAboutZThenXThenY)
{
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), IsNear(Vector3::Right()));
    // Right turns about Z to up, about X to forward and about Y back to right; another order of
    // turns would end elsewhere.
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right(), IsNear(Vector3::Right()));
    EXPECT_THAT(Quaternion::Euler(-30, 200, 10).ToEuler(), IsNear(Vector3{330, 200, 10}));
    // With X at 90 the other two turns share one axis, so only their difference counts: 50 - 20 =
    // 30, reported as Y with Z at 0.
    EXPECT_THAT(Quaternion::Euler(90, 50, 20).ToEuler(), IsNear(Vector3{90, 30, 0}));
    // The short way from 350 to 30 is 40 degrees through zero, so its middle is 10 and not 190.
    EXPECT_THAT(Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 30, 0), 0.5f).ToEuler(),
                IsNear(Vector3{0, 10, 0}));
    for (const Vector3 to : {Vector3::Up(), Vector3::Back(), Vector3{1, 2, 3}.Normalized()}) {
        EXPECT_THAT(Quaternion::LookRotation(to) * Vector3::Forward(), IsNear(to));
        // Opposite directions leave the axis of the half turn open, so a plain cross product would
        // give zero here.
        EXPECT_THAT(Quaternion::FromToRotation(-to, to) * -to, IsNear(to));
    }
}

TEST(Matrix4, TransformsInvertsAndProjects)
{
    const Matrix4 matrix = Matrix4::Trs({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    // The point is scaled to 0, 0, 2, turned to 2, 0, 0 and then moved to 3, 2, 3.
    EXPECT_THAT(matrix.MultiplyPoint({0, 0, 1}), IsNear(Vector3{3, 2, 3}));
    EXPECT_THAT(matrix.Inverse().MultiplyPoint({3, 2, 3}), IsNear(Vector3{0, 0, 1}));
    // A scale of zero cannot be undone; the inverse is then the zero matrix.
    EXPECT_EQ(Matrix4::Scale({1, 0, 1}).Inverse(), Matrix4::Zero());
    // At depth 10 a 90 degree view reaches 10 up and, with an aspect of 2, 20 sideways, so the
    // point is a corner of the far plane.
    EXPECT_THAT(Matrix4::Perspective(90, 2, 1, 10).MultiplyPoint({20, -10, 10}), IsNear(Vector3{1, -1, 1}));
    EXPECT_THAT(Matrix4::Orthographic(0, 4, 0, 2, 1, 10).MultiplyPoint({4, 0, 1}), IsNear(Vector3{1, -1, -1}));
}

TEST(Geometry, RaysHitOnlyWhatIsAhead)
{
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    // The default ray runs forward from the origin and meets the near face at 5 - 1 = 4.
    EXPECT_EQ(box.Raycast({}), 4);
    EXPECT_FALSE(box.Raycast({{2, 0, 0}}) || box.Raycast({{}, Vector3::Back()}));
    EXPECT_EQ(Plane{}.Raycast({{0, 3, 0}, Vector3::Down()}), 3);
    EXPECT_FALSE(Plane{}.Raycast({{0, -3, 0}, Vector3::Forward()}));
}

TEST(Curve, InterpolatesStepsAndWraps)
{
    Curve curve = Curve::Linear(1, 0, 3, 8);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 8);
    curve.preWrap = WrapMode::Loop;
    curve.postWrap = WrapMode::PingPong;
    // The keys span 1 to 3 with a slope of 4. Looping takes 0.5 to 2.5, and the ping-pong reflects
    // 3.5 at the end to 2.5 as well; both give 6.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 6);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 6);
    // An infinite tangent makes a step: the first key's value holds until the next key is reached.
    curve.keys[0].outTangent = Math::INFINITE;
    EXPECT_FLOAT_EQ(curve.Evaluate(2.9f), 0);
}

TEST(Color, ReadsHex)
{
    EXPECT_EQ(Color::ParseHex("#f80")->ToHex(), "FF8800FF");
    EXPECT_EQ(Color::ParseHex("01020304")->ToHex(), "01020304");
    EXPECT_FALSE(Color::ParseHex("#12345") || Color::ParseHex("#12345g"));
}

TEST(Random, RepeatsForASeedAndKeepsToItsRange)
{
    // This is SplitMix64's first output for seed 0, which ties the generator to that algorithm.
    EXPECT_EQ(Random(0).NextUInt64(), 0xE220A8397B1DCDAF);
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // The width of this range does not fit an int, so it must not be computed in one.
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Random, FloatRangeCanDrawEitherEnd)
{
    // The first draw of these seeds has its top 24 bits all set, and all clear.
    constexpr uint64_t HIGHEST_SEED = 3747935;
    constexpr uint64_t LOWEST_SEED = 5618432;
    // Exact equality matters here: the interpolation must reach the end without rounding past it.
    EXPECT_EQ(Random(HIGHEST_SEED).Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Random(LOWEST_SEED).Range(0.1f, 0.7f), 0.1f);
    // The ends may be given in reverse; the highest draw still yields the second one.
    EXPECT_EQ(Random(HIGHEST_SEED).Range(5.f, -3.f), -3.f);
    Random random(7);
    for (int i = 0; i < 100; ++i) {
        const float value = random.Range(-2.f, 2.f);
        EXPECT_TRUE(value >= -2.f && value <= 2.f) << value;
    }
}

} // namespace
} // namespace Engine

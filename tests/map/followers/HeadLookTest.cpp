#include "engine/content/Content.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "robots/models/MapCharacterHeadLookController.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

/// A robot with a neck and a head, looking north, and the centre straight ahead of it. Nothing animates its bones,
/// so the bend starts from their rest rotations each frame.
constexpr std::string_view ROBOT = R"({
    "MapCharacterHeadLookController": {"m_segments": [{"FirstTransform": "Neck", "LastTransform": "Neck/Head"}],
                                       "m_centerTransform": "Ahead", "m_lookSpeed": 0, "m_overrideAnimation": true},
    "children": {"Neck": {"position": [0, 2, 0], "children": {"Head": {"position": [0, 0.5, 0]}}},
                 "Ahead": {"position": [0, 2.5, 10]}}})";

class HeadLookTest : public EngineTest {
protected:
    void SetUp() override
    {
        Content::AddFile("Robot.json", ROBOT);
        look = Instantiate(Content::Load<MapCharacterHeadLookController>("Robot"));
        RunFrames(1);
    }

    float HeadYaw() const { return look->GetTransform().Find("Neck/Head")->EulerAngles().y; }

    Ref<MapCharacterHeadLookController> look;
};

TEST_F(HeadLookTest, AFarTurnIsBentByWhatTheChainTakesAndNoMoreThanItsLimit)
{
    // 100° to the right of the look: max(100 × 0.6, 100 − 30) = 70°, reached gradually.
    const Vector3 head = look->GetTransform().Find("Neck/Head")->Position();
    look->SetTargetPosition(head + Quaternion::AngleAxis(100, Vector3::Up()) * Vector3::Forward() * 10);
    RunFrames(1);
    const float first = Math::DeltaAngle(0, HeadYaw());
    EXPECT_GT(first, 1);
    EXPECT_LT(first, 35) << "the bend eases in";
    RunSeconds(3);
    EXPECT_NEAR(Math::DeltaAngle(0, HeadYaw()), 70, 1);
    EXPECT_NEAR(look->Segments()[0].AngleH, 70, 0.5f);
}

TEST_F(HeadLookTest, ANearTargetBendsNothingAndTheCentreLooksAhead)
{
    look->Center();
    RunSeconds(1);
    EXPECT_NEAR(Math::DeltaAngle(0, HeadYaw()), 0, 0.01f);
    EXPECT_EQ(look->FinalTargetPosition(), look->LookCenter());
}

} // namespace
} // namespace Tavro

#include "characters/animation/AnimationComponents.h"
#include "core/animation/AnimationControllerBase.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

TEST(AnimationUpdateInfoTest, APointCountsInTheUpdateThatPassesIt)
{
    struct Row {
        std::optional<float> previous;
        float now;
        float point;
        bool isTriggered;
    };
    const Row rows[] = {
        {std::nullopt, 0.4f, 0.1f, true}, // The first update passes all that lies before it.
        {std::nullopt, 0.4f, 0.5f, false}, {0.2f, 0.4f, 0.3f, true},
        {0.3f, 0.4f, 0.3f, false},    // Passed in the update before.
        {1.02f, 1.30f, 0.25f, true},  // In the second loop.
        {0.97f, 1.30f, 0.25f, false}, // Across the loop's end it is missed.
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point);
        EXPECT_EQ((AnimationUpdateInfo{row.now, row.previous}.IsTimeTriggered(row.point)), row.isTriggered);
    }
}

/// Two targets in the sensing sphere of a look-at.
class LookAtTest : public EngineTest {
protected:
    LookAtTest()
    {
        m_looker = Instantiate(Content::Parse(R"({
            "AnimatorLookAtController": {}, "SphereCollider": {}, "Animator": {"graph": {"states": [{"name": "Idle"}]}}})"));
        m_first = Instantiate(Content::Parse(R"({"position": [0, 0, 15], "SphereCollider": {}})"));
        RunFrames();
        m_second = Instantiate(Content::Parse(R"({"position": [0, 0, 2], "SphereCollider": {}})"));
        RunFrames();
    }

    float LookFactor() const { return m_looker->GetComponent<Engine::Animator>()->GetFloat("LookFactor"); }

    Ref<SceneObject> m_looker, m_first, m_second;
};

TEST_F(LookAtTest, TheLatestArrivalIsLookedAtAndADestroyedOneGivesWayToTheNext)
{
    EXPECT_NEAR(LookFactor(), 0.64f, 0.001f); // The newest, two units away: the too-close fade.
    Destroy(m_second);
    RunFrames(2);
    EXPECT_NEAR(LookFactor(), 1 - (225.0f - 100) / 300, 0.001f); // Fifteen units ahead.
}

} // namespace
} // namespace Tavro

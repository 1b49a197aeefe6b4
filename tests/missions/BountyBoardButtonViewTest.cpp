/*
 * A bounty board button is placed on a stage, hidden and shown again, and its animator flags must
 * still match the board. The board comes from a fake episodes manager, bound before the container
 * starts. No signal is fired in the test, so the button has to take the state from the manager
 * itself.
 */
#include "engine/animation/Animator.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/episodes/EpisodeData.h"
#include "missions/api/episodes/IEpisodesManager.h"
#include "missions/bounty/BountyBoardDetails.h"
#include "missions/bounty/BountyBoardScreens.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

using namespace Protos::Episode;
using namespace Protos::Mission;

/// Holds the board that the test gives it.
class FakeEpisodesManager final : public IEpisodesManager {
public:
    // Handed out by reference, so a board assigned later is seen through the existing binding.
    std::shared_ptr<BountyBoardDetails> board;

    const std::shared_ptr<BountyBoardDetails>& BountyBoard() const override { return board; }
    void TryGetEpisodeData(const std::string&, Callback<void(const std::optional<EpisodeData>&)> callback) override
    {
        // Answers at once, before the call returns, that there is no such episode.
        callback(std::nullopt);
    }
    // The callback is never called.
    void CollectExpiredBountyBoardRewards(Callback<void(const CollectExpiredBountyBoardRewardResult&)>) override {}
};

class BountyBoardButtonViewTest : public StageTest {
protected:
    BountyBoardButtonViewTest()
    {
        Container& container = GetContainer();
        container.BindInstance<IEpisodesManager>(m_episodes);
        Bus().AddSignalDeclaration<BountyBoardDidUpdateSignal>();
        StartContainer();
    }

    FakeEpisodesManager m_episodes;
};

TEST_F(BountyBoardButtonViewTest, TheButtonStillShowsARunningBoardWhenItIsShownAgain)
{
    // One tier, whose mission has succeeded.
    MissionBoardTierProto done{
        .Mission = MissionDetailsProto{.Mission = MissionProto{.State = MissionProto::Types::MissionState::SUCCESS}}};
    // Set before the button is placed, since no update signal will tell it later.
    m_episodes.board = std::make_shared<BountyBoardDetails>(MissionBoardProto{.Tiers = {done}});
    // The "." makes the view use the animator on its own object, the one read below.
    const Ref<BountyBoardButtonView> button = Place<BountyBoardButtonView>(R"({
        "Button": {}, "BountyBoardButtonView": {"m_textView": null, "m_animator": "."},
        "Animator": {"graph": {"parameters": {"HasCompletedMission": "Bool", "HasValidBountyBoard": "Bool"},
                               "states": [{"name": "Running"}]}}})");
    const Ref<Engine::Animator> animator = button->GetSceneObject().GetComponent<Engine::Animator>();
    ASSERT_TRUE(animator->GetBool("HasValidBountyBoard"));

    // The map screen is hidden, as behind a full-screen sequence, and then shown again.
    button->GetSceneObject().SetActive(false);
    RunFrames(1);
    button->GetSceneObject().SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(animator->GetBool("HasValidBountyBoard")) << "the board still runs";
    EXPECT_TRUE(animator->GetBool("HasCompletedMission")) << "its tier still waits to be collected";
}

} // namespace
} // namespace Tavro

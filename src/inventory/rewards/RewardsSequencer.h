#pragma once

#include "account/api/progression/ProgressionReward.h"
#include "engine/routine/Routine.h"
#include "inventory/api/rewards/IRewardsSequencer.h"
#include "inventory/api/rewards/LevelUpCompletion.h"
#include "inventory/api/rewards/Reward.h"
#include "signals/ISignalListener.h"
#include "widgets/lootbox/LootBoxViewControllerOptions.h"

#include <deque>

namespace Nerin {
class Halvorn;
}

namespace Tavro {

class CoroutineRunner;
class ICharacterLoadoutManager;
class IPlayerProgressionManager;
class UIWindow;
struct GameStateDidHardResetSignal;

/// Turns one grant into the screens the player sees: a level-up screen for each track that can now level up, an
/// unlock screen for each robot unlocked, then the rewards screen with everything. One sequence at a time; a new
/// one waits for the running one to end.
class RewardsSequencer final : public IRewardsSequencer, public ISignalListener<GameStateDidHardResetSignal> {
public:
    static void Describe(TypeBuilder<RewardsSequencer>& type);

    void StartSequence(LootBoxViewControllerOptions options, Callback<> onComplete,
                       Ref<Nerin::Halvorn> characterHalvorn) override;
    void StartSequence(Track trackType) override;

    void OnUserClickedCollectRewardButtonOnSignal() override { m_sequenceIsPendingToStart = true; }
    void CancelPendingSequence() override { m_sequenceIsPendingToStart = false; }
    bool SequenceIsPendingToStart() const override { return m_sequenceIsPendingToStart; }
    bool SequenceIsInProgress() const override { return m_sequenceIsInProgress; }

    /// A collection whose reply was lost never starts its sequence; the reset that follows lets it go.
    void OnSignalFired(const GameStateDidHardResetSignal& signal) override;

    /// What every level-up and unlock screen calls as it closes, with what it granted.
    void ShowPendingLevelUpSequences(LootBoxRewardType rewardType, std::optional<std::vector<Reward>> rewards,
                                     std::optional<std::vector<ProgressionReward>> progressionRewards);

private:
    /// What one request asked for. Each waiting request keeps its own, so that a second one cannot take the
    /// completion, the robot view or the track of the first.
    struct Sequence {
        LootBoxViewControllerOptions options;
        Callback<> onComplete;
        Ref<Nerin::Halvorn> characterHalvorn;
        Track extraTrack{};
    };

    Routine Run(Sequence sequence);
    void QueueLevelSequences(const std::vector<Reward>* rewards);
    void QueueBuddyAndPlayer();
    void Enqueue(Track track);
    void OnLevelUpSequencesFinished();
    void OnRewardsCollected();
    LevelUpCompletion Completion() { return {this, &RewardsSequencer::ShowPendingLevelUpSequences}; }

    Ref<UIWindow> m_uiWindow;
    Ref<IPlayerProgressionManager> m_playerProgressionManager;
    Ref<ICharacterLoadoutManager> m_characterLoadOutManager;
    Ref<CoroutineRunner> m_coroutineRunner;

    std::deque<Track> m_pendingTrackLevelUps;
    std::deque<Protos::Common::Character> m_pendingCharacterUnlocks;
    Sequence m_current;
    std::shared_ptr<std::vector<LootBoxRewards>> m_rewards = std::make_shared<std::vector<LootBoxRewards>>();
    std::vector<ProgressionReward> m_progressionRewards;
    bool m_sequenceIsPendingToStart = false;
    bool m_sequenceIsInProgress = false;
};

} // namespace Tavro

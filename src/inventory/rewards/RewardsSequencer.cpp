/*
 * Plays the screens that follow a grant of rewards, one sequence at a time. Run waits for its
 * turn, takes over the options and queues the level-ups and character unlocks that the rewards
 * call for. ShowPendingLevelUpSequences then shows one screen per call and gathers what the
 * closing screens hand back. When both queues are empty the rewards screen follows, if there is
 * something to show, and OnRewardsCollected runs the callbacks and lets the next sequence in.
 */
#include "inventory/rewards/RewardsSequencer.h"

#include "account/api/progression/IPlayerLevelUpScreen.h"
#include "account/api/progression/IPlayerProgressionManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "characters/api/screens/IBotScreens.h"
#include "core/scheduling/CoroutineRunner.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/rewards/RewardsViewController.h"
#include "robots/art/CharacterHalvorn.h"
#include "signals/GameStateSignals.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void RewardsSequencer::Describe(TypeBuilder<RewardsSequencer>& type)
{
    type.Inject(&RewardsSequencer::m_uiWindow)
        .Inject(&RewardsSequencer::m_playerProgressionManager)
        .Inject(&RewardsSequencer::m_characterLoadOutManager)
        .Inject(&RewardsSequencer::m_coroutineRunner);
}

void RewardsSequencer::StartSequence(LootBoxViewControllerOptions options, Callback<> onComplete,
                                     Ref<Nerin::Halvorn> characterHalvorn)
{
    // The unset track marks a sequence without an extra track; QueueLevelSequences tests for
    // exactly this value.
    m_coroutineRunner->StartRoutine(Run({std::move(options), std::move(onComplete), std::move(characterHalvorn),
                                         Track::PLAYER_PROGRESSION_TRACK_UNSET}));
}

void RewardsSequencer::OnSignalFired(const GameStateDidHardResetSignal&)
{
    // No reply reaches a request of a failed batch, so a mark left by a collection would refuse every close of the
    // region screens for good.
    CancelPendingSequence();
}

void RewardsSequencer::StartSequence(Track trackType)
{
    // With no options there are no reward groups, so Run takes its empty branch and the track is
    // checked there together with the buddy's and the player's.
    m_coroutineRunner->StartRoutine(Run({{}, {}, nullptr, trackType}));
}

Routine RewardsSequencer::Run(Sequence sequence)
{
    // Nothing suspends between this wait and the setting of the flag below, so when several
    // routines wait, the first to resume claims the turn and the others go on waiting. The members
    // are shared by all sequences, so they must not be touched before this point.
    co_await WaitUntil([this] { return !m_sequenceIsInProgress; });

    m_rewards = std::make_shared<std::vector<LootBoxRewards>>();
    m_progressionRewards.clear();
    m_sequenceIsPendingToStart = false;
    m_sequenceIsInProgress = true;
    m_current = std::move(sequence);
    m_progressionRewards = m_current.options.ProgressionRewards;
    // The groups are the caller's own list: groups that level-up screens add are appended to it.
    if (m_current.options.Rewards)
        m_rewards = m_current.options.Rewards;

    // Without reward groups the levels are still checked, so a level-up that is already due gets
    // its screen.
    if (m_rewards->empty()) {
        QueueLevelSequences(nullptr);
    } else {
        // By index: nothing is added to the list until the screens below hand their rewards back.
        for (size_t i = 0; i < m_rewards->size(); ++i)
            QueueLevelSequences(&(*m_rewards)[i].Rewards);
    }
    // Called with nothing to add, just to open the first screen, or to go straight to the end if
    // nothing was queued.
    ShowPendingLevelUpSequences(LootBoxRewardType::None, std::nullopt, std::nullopt);
}

// A track waits at most once: if two groups both grant experience to the player, the player's
// level-up is still queued a single time. The order of first arrival is kept.
void RewardsSequencer::Enqueue(Track track)
{
    if (std::ranges::find(m_pendingTrackLevelUps, track) == m_pendingTrackLevelUps.end())
        m_pendingTrackLevelUps.push_back(track);
}

// The buddy goes in before the player, so when both can level up, the buddy's screen comes first.
void RewardsSequencer::QueueBuddyAndPlayer()
{
    const Protos::Common::Character buddy = m_characterLoadOutManager->BuddyCharacter().Character;
    if (const auto info = m_playerProgressionManager->TryGetProgressionInfo(buddy); info && info->CanLevelUp())
        Enqueue(info->Template.TrackType);
    if (m_playerProgressionManager->CanLevelUp(Track::PLAYER_PROGRESSION_TRACK_DEFAULT))
        Enqueue(Track::PLAYER_PROGRESSION_TRACK_DEFAULT);
}

void RewardsSequencer::QueueLevelSequences(const std::vector<Reward>* rewards)
{
    using Case = Reward::Case;
    // A null pointer and an empty group are treated alike: with no reward to say which track
    // gained, the buddy, the player and the extra track are each asked. A group that has rewards
    // takes the loop below instead, where only the kinds listed there queue something.
    if (!rewards || rewards->empty()) {
        QueueBuddyAndPlayer();
        const Track extra = m_current.extraTrack;
        if (extra != Track::PLAYER_PROGRESSION_TRACK_UNSET && m_playerProgressionManager->CanLevelUp(extra))
            Enqueue(extra);
        return;
    }
    for (const Reward& reward : *rewards) {
        switch (reward.Type()) {
        case Case::PlayerAndBuddyCharacterXp:
            QueueBuddyAndPlayer();
            break;
        case Case::CharacterLoadout:
            // An unset character is dropped here because there would be nothing to unlock on the
            // screen. Unlike tracks, characters are not checked for duplicates.
            if (reward.CharacterLoadout() != Protos::Common::Character::CHARACTER_UNSET)
                m_pendingCharacterUnlocks.push_back(reward.CharacterLoadout());
            break;
        case Case::XpTrack:
            if (m_playerProgressionManager->CanLevelUp(reward.XpTrack()))
                Enqueue(reward.XpTrack());
            break;
        default:
            break;
        }
    }
}

// Takes the same parameters as a LevelUpCompletion, so it serves as the step between two screens.
// With a buddy track, the player's track and one character queued, it shows the bot level-up, the
// player level-up and the bot unlock on three calls, and the fourth finishes.
void RewardsSequencer::ShowPendingLevelUpSequences(LootBoxRewardType rewardType,
                                                   std::optional<std::vector<Reward>> rewards,
                                                   std::optional<std::vector<ProgressionReward>> progressionRewards)
{
    // Added groups are only kept for the rewards screen; they do not go through
    // QueueLevelSequences, so they queue no further level-ups here.
    if (rewards)
        m_rewards->emplace_back(rewardType, std::move(*rewards));
    if (progressionRewards)
        m_progressionRewards.insert(m_progressionRewards.end(), progressionRewards->begin(), progressionRewards->end());

    if (!m_pendingTrackLevelUps.empty()) {
        // The entry is taken off the queue before its screen opens, so the next call moves on
        // instead of showing the same level-up again.
        const Track track = m_pendingTrackLevelUps.front();
        m_pendingTrackLevelUps.pop_front();
        if (track == Track::PLAYER_PROGRESSION_TRACK_DEFAULT) {
            m_uiWindow->Present<IPlayerLevelUpScreen>(
                true, {this, [this](IPlayerLevelUpScreen& screen) { screen.Prepare(Completion()); }});
        } else {
            // The lambda holds its own copy of the handle, so it does not depend on m_current when
            // the screen is prepared.
            const Ref<Nerin::Halvorn> halvorn = m_current.characterHalvorn;
            m_uiWindow->Present<IBotLevelUpScreen>(true, {this, [this, track, halvorn](IBotLevelUpScreen& screen) {
                                                              screen.Prepare(track, Completion(),
                                                                             halvorn.As<CharacterHalvorn>());
                                                          }});
        }
        return;
    }
    // Reached only once no track is left, so unlock screens always come after the level-ups.
    if (!m_pendingCharacterUnlocks.empty()) {
        const Protos::Common::Character character = m_pendingCharacterUnlocks.front();
        m_pendingCharacterUnlocks.pop_front();
        m_uiWindow->Present<IBotUnlockScreen>(
            true, {this, [this, character](IBotUnlockScreen& screen) { screen.Prepare(character, Completion()); }});
        return;
    }
    OnLevelUpSequencesFinished();
}

void RewardsSequencer::OnLevelUpSequencesFinished()
{
    // Invalid rewards and experience do not count. A sequence that granted only experience
    // therefore ends here without a rewards screen, and its callbacks still run.
    const bool hasShownRewards = std::ranges::any_of(*m_rewards, [](const LootBoxRewards& group) {
        return std::ranges::any_of(group.Rewards, [](const Reward& r) { return r.IsValid() && !r.IsXPReward(); });
    });
    if (!hasShownRewards) {
        OnRewardsCollected();
        return;
    }
    const LootBoxViewControllerOptions& stored = m_current.options;
    // The options are built anew because the stored ones lack the progression rewards that the
    // level-up screens added.
    LootBoxViewControllerOptions options(m_rewards, m_progressionRewards, stored.LootBoxID, stored.CompleteCallback,
                                         stored.MissionDetails);
    // This copy shares ownership of the list, so the list outlives a change of m_rewards for as
    // long as the lambda exists.
    const auto rewards = m_rewards;
    m_uiWindow->Present<RewardsViewController>(true,
                                               {this, [this, options, rewards](RewardsViewController& screen) {
                                                    screen.Prepare(options, *rewards);
                                                    // Prepare comes first so that the screen has its
                                                    // rewards before it is told to reveal them. The
                                                    // sequence stays in progress until the screen
                                                    // reports back.
                                                    screen.RevealRewards({this, &RewardsSequencer::OnRewardsCollected});
                                                }});
}

void RewardsSequencer::OnRewardsCollected()
{
    // The sequence is moved out before its callbacks run, so they work from a local that nothing
    // else can replace, and m_current is already empty.
    const Sequence finished = std::exchange(m_current, {});
    if (finished.onComplete)
        finished.onComplete();
    if (finished.options.CompleteCallback)
        finished.options.CompleteCallback();
    // The flags are cleared only after the callbacks, so a sequence that one of them starts waits
    // in Run until this one is over.
    m_sequenceIsPendingToStart = false;
    m_sequenceIsInProgress = false;
}

} // namespace Tavro

/*
 * Shows what a mission gives and runs the collecting of it. Configure keeps the mission and hands
 * its reward to the subclass, while the base class shows the collect button only for a mission in
 * the Success state. A tap asks the narrative manager to turn the mission in, and a successful
 * result goes to the virtual OnRewardsCollected, which opens a loot box or, in the character
 * variant, an unlock screen. One signal goes out once that sequence has been started and another
 * when its completion callback runs.
 */
#include "missions/screens/MissionRewardsPreviews.h"

#include "characters/api/screens/IBotScreens.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/MissionResults.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/screens/RewardsPreviewUIView.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIWindow.h"
#include "widgets/images/CharacterPortraitImageView.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Tavro {

void MissionRewardsPreviewUIViewBase::Describe(TypeBuilder<MissionRewardsPreviewUIViewBase>& type)
{
    using Self = MissionRewardsPreviewUIViewBase;
    type.Field<&Self::m_backgroundPanel>(Optional)
        .Field<&Self::m_collectRewardsContainer>(Optional)
        .Field<&Self::m_collectRewardsButton>(Optional)
        .Inject(&Self::m_uiWindow)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_narrativeManager)
        .Method<&Self::OnCollectRewardsTapped>();
}

void MissionRewardsPreviewUIViewBase::OnAwake()
{
    UIView::OnAwake();
    if (m_collectRewardsButton)
        m_collectRewardsButton->OnTap() += {this, &MissionRewardsPreviewUIViewBase::OnCollectRewardsTapped};
}

// Removes the same object and method pair that OnAwake added, before the base class tears down, so
// the button keeps no handler to a dead view.
void MissionRewardsPreviewUIViewBase::OnDestroy()
{
    if (m_collectRewardsButton)
        m_collectRewardsButton->OnTap() -= {this, &MissionRewardsPreviewUIViewBase::OnCollectRewardsTapped};
    UIView::OnDestroy();
}

void MissionRewardsPreviewUIViewBase::Configure(const Mission& mission)
{
    // Copied because the tap that needs the mission comes long after the caller's reference may
    // have gone.
    m_mission = mission;
    ConfigureRewards(mission.Reward);
    const bool collectable = mission.State == Mission::MissionState::Success;
    if (m_collectRewardsContainer)
        m_collectRewardsContainer->SetActive(collectable);
    if (m_backgroundPanel)
        m_backgroundPanel->SetBlocksRaycasts(collectable);
}

void MissionRewardsPreviewUIViewBase::OnCollectRewardsTapped()
{
    if (!m_mission)
        return;
    // Taken now, so the reply still names the mission that was sent even if Configure replaces
    // m_mission in the meantime.
    const int64_t missionID = m_mission->MissionId;
    m_narrativeManager->TurnInMission(
        missionID, {this, [this, missionID](const TurnInMissionResult& result) { OnTurnedIn(missionID, result); }});
}

void MissionRewardsPreviewUIViewBase::OnTurnedIn(int64_t missionID, const TurnInMissionResult& result)
{
    // A failed turn-in opens nothing and fires nothing; the button stays as it was, so the player
    // can tap again.
    if (!result.DidSucceed())
        return;
    // The completion is not bound to this view and may outlive it, so it captures its own copies
    // of the bus and the rewards instead of `this`.
    const Ref<SignalBus> bus = m_signalBus;
    const std::vector<Reward> rewards = result.Rewards;
    OnRewardsCollected(rewards, Unowned([bus, missionID, rewards] {
                           if (bus)
                               bus->Fire(MissionDidFinishCollectingRewardsSignal{missionID, rewards});
                       }));
    // Does not wait for onComplete: listeners hear of the turn-in while the reward screen may
    // still be open.
    m_signalBus->Fire(MissionDidTurnInSignal{missionID});
}

void MissionRewardsPreviewUIViewBase::OnRewardsCollected(const std::vector<Reward>& rewards, Callback<> onComplete)
{
    const LootBoxViewControllerOptions options(rewards, LootBoxID(LootBoxType::Mission), std::move(onComplete),
                                               std::nullopt, LootBoxRewardType::Map);
    m_uiWindow->Present<LootBoxViewController>(true,
                                               {this, [options](LootBoxViewController& box) { box.Prepare(options); }});
}

void MissionRewardsPreviewUIView::Describe(TypeBuilder<MissionRewardsPreviewUIView>& type)
{
    type.Field<&MissionRewardsPreviewUIView::m_rewardsPreviewView>(Optional);
}

void MissionRewardsPreviewUIView::ConfigureRewards(const std::shared_ptr<const std::vector<Reward>>& rewards)
{
    if (!m_rewardsPreviewView)
        return;
    // A null list and an empty one both hide the view, and the list is only dereferenced when
    // there is something to show.
    const bool shows = rewards && !rewards->empty();
    if (shows)
        m_rewardsPreviewView->Configure(*rewards);
    m_rewardsPreviewView->GetSceneObject().SetActive(shows);
}

void CharacterUnlockRewardUIView::Describe(TypeBuilder<CharacterUnlockRewardUIView>& type)
{
    using Self = CharacterUnlockRewardUIView;
    type.Field<&Self::m_unlockImage>(Optional)
        .Field<&Self::m_characterUnlockTextView>(Optional)
        .Field<&Self::m_characterUnlockFormatText>(Optional)
        .Inject(&Self::m_contactTemplates);
}

void CharacterUnlockRewardUIView::ConfigureRewards(const std::shared_ptr<const std::vector<Reward>>& rewards)
{
    if (!rewards)
        return;
    // The first character reward wins: for currency, character A, character B, the view shows A.
    for (const Reward& reward : *rewards)
        if (reward.Type() == Reward::Case::CharacterLoadout) {
            Configure(reward.CharacterLoadout());
            return;
        }
}

void CharacterUnlockRewardUIView::Configure(Protos::Common::Character character)
{
    // Kept for OnRewardsCollected, which names this character to the unlock screen.
    m_character = character;
    if (m_unlockImage)
        m_unlockImage->SetImage(character);
    if (!m_characterUnlockTextView)
        return;
    if (const ContactCharacterData* data = m_contactTemplates->TryGetContactCharacterData(character))
        m_characterUnlockTextView->SetText(Localized(m_characterUnlockFormatText, {Localized(data->Name)}));
}

// Replaces the loot box with the unlock screen. The reward list is not needed, but onComplete must
// still run, since the base class fires its finished signal from it.
void CharacterUnlockRewardUIView::OnRewardsCollected(const std::vector<Reward>&, Callback<> onComplete)
{
    const Ref<SignalBus> bus = m_signalBus;
    const LevelUpCompletion finished = Unowned([bus, onComplete](LootBoxRewardType, std::optional<std::vector<Reward>>,
                                                                 std::optional<std::vector<ProgressionReward>>) {
        // Runs first, so the base class's signal goes out before the bounty board one.
        if (onComplete)
            onComplete();
        if (bus)
            bus->Fire(BountyBoardCharacterUnlockSequenceDidFinishSignal{});
    });
    m_uiWindow->Present<IBotUnlockScreen>(true, {this, [character = m_character, finished](IBotUnlockScreen& unlock) {
                                                     unlock.Prepare(character, finished);
                                                 }});
}

} // namespace Tavro

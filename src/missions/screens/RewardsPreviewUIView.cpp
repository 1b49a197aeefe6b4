/*
 * Turns a list of rewards into a row of cells under one parent transform. Each Configure call
 * replaces the previous cells, and the view keeps the new ones so that it can destroy them later.
 */
#include "missions/screens/RewardsPreviewUIView.h"

#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "widgets/rewards/MissionRewardCellView.h"

namespace Tavro {

void RewardsPreviewUIView::Describe(TypeBuilder<RewardsPreviewUIView>& type)
{
    type.Field<&RewardsPreviewUIView::m_rewardsListParentTransform>()
        .Field<&RewardsPreviewUIView::m_rewardCellPrefab>()
        .Inject(&RewardsPreviewUIView::m_loadoutManager)
        .Inject(&RewardsPreviewUIView::m_playerGMTs)
        .Inject(&RewardsPreviewUIView::m_container);
}

void RewardsPreviewUIView::Configure(std::span<const Reward> rewards)
{
    DestroyCells();
    for (const Reward& reward : rewards) {
        // Entries with no loot item, no type or an amount of 0 or less get no cell, so there can
        // be fewer cells than rewards.
        if (!reward.LootItem() || reward.Type() == Reward::Case::None || reward.Amount() <= 0)
            continue;
        if (reward.Type() != Reward::Case::PlayerAndBuddyCharacterXp) {
            AddCell(reward);
            continue;
        }
        // The amount is repeated, not divided: 500 experience gives a player cell of 500 and a
        // buddy cell of 500. If the buddy's character has no progression data, only the player
        // cell appears.
        AddCell(Reward(reward.Amount(), Protos::Player::PlayerProgressionTrackType::PLAYER_PROGRESSION_TRACK_DEFAULT));
        const BuddyCharacter buddy = m_loadoutManager->BuddyCharacter();
        if (const PlayerProgressionData* buddyTrack = m_playerGMTs->TryGetProgressionDataForCharacter(buddy.Character))
            AddCell(Reward(reward.Amount(), buddyTrack->TrackType));
    }
}

void RewardsPreviewUIView::AddCell(Reward reward)
{
    const Ref<MissionRewardCellView> cell = m_container->Instantiate(m_rewardCellPrefab, m_rewardsListParentTransform);
    cell->ConfigureView(std::move(reward));
    m_rewardCellViews.push_back(cell);
}

void RewardsPreviewUIView::DestroyCells()
{
    for (const Ref<MissionRewardCellView>& cell : m_rewardCellViews) {
        // A cell may already be gone, so it is tested before its scene object is asked for.
        // Clearing the list afterwards keeps a later call from destroying the same cells twice.
        if (cell)
            Destroy(cell->GetSceneObject());
    }
    m_rewardCellViews.clear();
}

} // namespace Tavro

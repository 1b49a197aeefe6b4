#include "account/reddots/ItemRedDotConditionProviders.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/records/ItemInventoryRecord.h"

namespace Tavro {

bool Detail::ShouldShowItemRedDot(const IPlayerManager& player, const IInventory& inventory,
                                  PlayerTutorialType tutorial, ItemCategory category)
{
    if (player.HasCompletedTutorial(tutorial))
        return false;
    // Asked every frame once the dot's first wait is over, so the records are read in place.
    for (const auto& [type, record] : inventory.ItemRecordsByType()) {
        // The category is compared whole: a record of several categories does not count.
        if (record && record->ItemData().Category == category)
            return true;
    }
    return false;
}

void HealingItemRedDotConditionProvider::Describe(TypeBuilder<HealingItemRedDotConditionProvider>& type)
{
    type.NoMembers();
}

void DeployableItemRedDotConditionProvider::Describe(TypeBuilder<DeployableItemRedDotConditionProvider>& type)
{
    type.NoMembers();
}

void SendableGiftRedDotConditionProvider::Describe(TypeBuilder<SendableGiftRedDotConditionProvider>& type)
{
    type.Inject(&SendableGiftRedDotConditionProvider::m_player)
        .Inject(&SendableGiftRedDotConditionProvider::m_inventory);
}

bool SendableGiftRedDotConditionProvider::ShouldShow()
{
    if (m_player->HasCompletedTutorial(PlayerTutorialType::SendableGift))
        return false;
    const auto gifts = m_inventory->SendOnlyGiftItems();
    return gifts && !gifts->empty();
}

} // namespace Tavro

#include "account/reddots/ItemRedDotConditionProviders.h"

#include "account/player/IPlayerManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/IInventory.h"
#include "inventory/records/ItemInventoryRecord.h"

namespace Tavro {

bool Detail::ShouldShowItemRedDot(const IPlayerManager& player, const IInventory& inventory,
                                  PlayerTutorialType tutorial, ItemCategory category)
{
    if (player.HasCompletedTutorial(tutorial))
        return false;
    for (const auto& record : inventory.ItemRecords()) {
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

} // namespace Tavro

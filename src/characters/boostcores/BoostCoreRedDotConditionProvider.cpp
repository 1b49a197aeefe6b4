/*
 * Decides whether the red dots for boost cores and for fragments show. Each provider asks first
 * whether its own tutorial is done, then whether the inventory holds a matching item. The item
 * details screen completes these tutorials when it shows a core or a fragment, which puts out the
 * matching dot.
 */
#include "characters/boostcores/BoostCoreRedDotConditionProvider.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "characters/api/mods/CharacterModItem.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"

namespace Tavro {

namespace {

/// Whether the unequipped mod items hold one that is, or is not, a fragment.
bool HoldsModItem(const IInventory& inventory, bool isFragment)
{
    // Null entries are skipped, and the first match ends the scan. Comparing with the flag lets
    // one loop serve both providers.
    for (const auto& [id, item] : inventory.CharacterModItems()) {
        if (item && item->IsFragment == isFragment)
            return true;
    }
    return false;
}

} // namespace

void BoostCoreRedDotConditionProvider::Describe(TypeBuilder<BoostCoreRedDotConditionProvider>& type)
{
    type.Inject(&BoostCoreRedDotConditionProvider::m_player).Inject(&BoostCoreRedDotConditionProvider::m_inventory);
}

bool BoostCoreRedDotConditionProvider::ShouldShow()
{
    // A finished tutorial settles the answer for good, whatever the inventory holds, and saves the
    // scan.
    if (m_player->HasCompletedTutorial(PlayerTutorialType::BoostCore))
        return false;
    return HoldsModItem(*m_inventory, false);
}

void BoostCoreFragmentRedDotConditionProvider::Describe(TypeBuilder<BoostCoreFragmentRedDotConditionProvider>& type)
{
    type.Inject(&BoostCoreFragmentRedDotConditionProvider::m_player)
        .Inject(&BoostCoreFragmentRedDotConditionProvider::m_inventory);
}

bool BoostCoreFragmentRedDotConditionProvider::ShouldShow()
{
    if (m_player->HasCompletedTutorial(PlayerTutorialType::BoostCoreFragment))
        return false;
    return HoldsModItem(*m_inventory, true);
}

} // namespace Tavro

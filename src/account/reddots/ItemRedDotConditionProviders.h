#pragma once

#include "account/api/ftue/PlayerTutorial.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/items/ItemData.h"
#include "ui/views/UIRedDotView.h"

namespace Tavro {

class IInventory;
class IPlayerManager;

namespace Detail {
/// Whether the player has not seen the tip and holds an item of exactly that category.
bool ShouldShowItemRedDot(const IPlayerManager& player, const IInventory& inventory, PlayerTutorialType tutorial,
                          ItemCategory category);
} // namespace Detail

/// Points a new player at the items of one category until the tip about them has been seen.
template <PlayerTutorialType Tutorial, ItemCategory Category>
class ItemRedDotConditionProvider : public RedDotConditionProvider {
public:
    ItemRedDotConditionProvider() { RegisterType<ItemRedDotConditionProvider>(); }
    static void Describe(TypeBuilder<ItemRedDotConditionProvider>& type)
    {
        type.Inject(&ItemRedDotConditionProvider::m_player).Inject(&ItemRedDotConditionProvider::m_inventory);
    }

    bool ShouldShow() override { return Detail::ShouldShowItemRedDot(*m_player, *m_inventory, Tutorial, Category); }

private:
    Ref<IPlayerManager> m_player;
    Ref<IInventory> m_inventory;
};

/// Healing items, until the healing tip.
class HealingItemRedDotConditionProvider final
    : public ItemRedDotConditionProvider<PlayerTutorialType::HealingItem, ItemCategory::Potion> {
public:
    static void Describe(TypeBuilder<HealingItemRedDotConditionProvider>& type);
};

/// Deployable items, until the deployables' tip.
class DeployableItemRedDotConditionProvider final
    : public ItemRedDotConditionProvider<PlayerTutorialType::DeployableItem, ItemCategory::Cartridge> {
public:
    static void Describe(TypeBuilder<DeployableItemRedDotConditionProvider>& type);
};

/// Invites the player to send a gift while send-only gifts are held and the gifts' tip has not been seen.
class SendableGiftRedDotConditionProvider final : public RedDotConditionProvider {
public:
    static void Describe(TypeBuilder<SendableGiftRedDotConditionProvider>& type);

    bool ShouldShow() override;

private:
    Ref<IPlayerManager> m_player;
    Ref<IInventory> m_inventory;
};

} // namespace Tavro

#pragma once

#include "engine/object/Event.h"
#include "inventory/api/records/InventoryEnums.h"

#include <memory>
#include <optional>
#include <string>

namespace Tavro {

class IItemInventoryRecord;

/// The list of the player's items of some categories, to choose one from.
class IItemPicker : public virtual Object {
public:
    /// Fired with the item chosen, as the picker closes.
    virtual Event<const std::shared_ptr<IItemInventoryRecord>&>& OnSelectItem() = 0;
    virtual void SetEmptyListTextID(const std::string& key) = 0;
    /// Rebuilds the list at once when it was built already.
    virtual void SetItemCategoryFilter(ItemCategory filter) = 0;
};

/// The item picker of the repair and cartridge buttons.
class IItemPickerScreen : public virtual IItemPicker {};

/// The item picker of the second-generation loadout screens, which previews a repair on the robot's health bar.
class IHealthItemPickerScreen : public virtual IItemPicker {
public:
    virtual void SetHealth(std::optional<float> healthRatio, std::optional<float> maxHealth,
                           std::optional<float> currentHealth) = 0;
};

} // namespace Tavro

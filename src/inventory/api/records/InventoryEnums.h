#pragma once

#include <cstdint>

namespace Tavro {

/// The kinds of item, as flags: a filter of several passes each of them.
enum class ItemCategory : int32_t {
    None = 0,
    Potion = 1,
    Cartridge = 2,
    Pass = 4,
    Story = 8,
    XPAccelerator = 16,
    Beacon = 32
};
constexpr bool IsFlags(ItemCategory)
{
    return true;
}

/// Where the player used an item, so that screens can place its effect.
enum class ItemUsedLocation : int32_t {
    None = 0,
    BotDetailsView = 1,
    PreCombatView = 2,
    MapPreRaidView = 3,
    ItemDetailsView = 4
};

/// What happened to a mod item.
enum class InventoryUpdateType : int32_t { None = 0, Added = 1, Removed = 2 };

/// The outcome of using an item on a robot.
enum class UseCharacterItemStatus : int32_t {
    None = 0,
    Success = 1,
    Error_InvalidCharacter = 2,
    Error_InvalidItem = 3,
    Error_InsufficientItems = 4,
    Error_CannotHeal = 5
};

struct UseCharacterItemResult {
    UseCharacterItemStatus Status{};
};

} // namespace Tavro

#pragma once

#include <cstdint>

namespace Tavro {

/// The kinds of map object that a tap can select.
enum class SelectableType : int32_t {
    None,
    Quorite,
    Cartridge,
    Player,
    Enemy,
    Patrol,
    POI,
    BuddyBot,
    Vivur,
    Environment,
    BackgroundInteractables,
    LocalStoryNpc,
    LootBox,
    Tinkrel,
};

} // namespace Tavro

#pragma once

#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "protocol/item/Item.h"
#include "sandbox/journeys/driver/Journey.h"

// The bag and the buddy's repairs, for the journeys that open them.

namespace Sandbox::Inventory {

using Protos::Item::ItemType;

inline constexpr auto BUDDY = Protos::Common::Character::CHARACTER_KESTRIN;

/// How many the bag holds, as the client counts them.
int32_t ClientCount(ItemType type);
/// How many the player holds, as the server counts them.
int32_t ServerCount(Journey& journey, ItemType type);
/// The robot's health as the server keeps it.
float ServerHealth(Journey& journey, Protos::Common::Character robot);

/// From the map: the bag's button opens the bag on what the player holds. Ends on the bag.
void OpenTheBag(Journey& journey);
/// From the bag, back to the map's screen.
void CloseTheBag(Journey& journey);
/// From the map: a tap on the buddy that walks beside the avatar opens its loadout, whose tip of the first opening
/// is confirmed. Gives whether that tip came. Ends on the loadout.
bool OpenTheBuddysLoadout(Journey& journey);
/// From the buddy's loadout, while the buddy is hurt: its repair button takes one kit of that kind from what the
/// player holds, won or given. The client and the server each count one kit less, the server gives the buddy the
/// kit's health up to its most, and the map's popup shows the repair. Ends on the loadout.
void RepairTheBuddy(Journey& journey, ItemType kit, std::string_view screenshot = {});
/// From the buddy's loadout, back to the map's screen.
void CloseTheLoadout(Journey& journey);

} // namespace Sandbox::Inventory

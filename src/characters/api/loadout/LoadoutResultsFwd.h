#pragma once

#include "engine/object/Callback.h"

// The result records of the loadout operations, by name only, for the interfaces that pass them on.

namespace Tavro {

enum class EquipTinkrelStatus;
enum class UnequipTinkrelStatus;

struct ActivateCharacterModItemSlotResult;
struct EquipCharacterModItemResult;
struct EquipTinkrelResult;
struct EquipTinkrelToCombatCardSlotResult;
struct RefreshLoadoutsResult;
struct SetBuddyCharacterResult;
struct SetCharacterUltimateAbilityResult;
struct UnequipCharacterModItemResult;
struct UnequipTinkrelFromCombatCardSlotResult;
struct UnequipTinkrelResult;
struct UnlockCharacterCombatCardSlotReplacementResult;
struct UpgradeCharacterModItemSlotResult;

template <class Result>
using LoadoutCallback = Engine::Callback<void(const Result&)>;

} // namespace Tavro

#pragma once

#include "characters/loadout/ICharacterLoadoutManager.h"
#include "engine/object/Ref.h"
#include "protocol/characterloadout/CharacterLoadout.h"

namespace Tavro {

class IInventoryService;
class SignalBus;

/// Keeps the buddy choice that the inventory reports, and tells the game when it changes.
class CharacterLoadoutManager final : public ICharacterLoadoutManager {
public:
    static void Describe(TypeBuilder<CharacterLoadoutManager>& type);
    void OnInjected();

    Tavro::BuddyCharacter BuddyCharacter() const override { return m_buddyCharacter; }
    /// From the inventory's loadouts record.
    void OnBuddyCharacterUpdated(const Protos::characterloadout::BuddyCharacterProto& proto);

private:
    Tavro::BuddyCharacter m_buddyCharacter;
    Ref<SignalBus> m_signalBus;
    Ref<IInventoryService> m_inventoryService;
};

} // namespace Tavro

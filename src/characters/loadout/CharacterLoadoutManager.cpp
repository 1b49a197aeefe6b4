#include "characters/loadout/CharacterLoadoutManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/service/IInventoryService.h"
#include "signals/CharacterSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void CharacterLoadoutManager::Describe(TypeBuilder<CharacterLoadoutManager>& type)
{
    type.Inject(&CharacterLoadoutManager::m_signalBus)
        .Inject(&CharacterLoadoutManager::m_inventoryService)
        .AfterInject(&CharacterLoadoutManager::OnInjected);
}

void CharacterLoadoutManager::OnInjected()
{
    m_inventoryService->OnBuddyCharacterUpdated() += {this, &CharacterLoadoutManager::OnBuddyCharacterUpdated};
}

void CharacterLoadoutManager::OnBuddyCharacterUpdated(const Protos::characterloadout::BuddyCharacterProto& proto)
{
    const Tavro::BuddyCharacter buddy{proto.Character, proto.Exists};
    if (buddy == m_buddyCharacter && buddy.Exists == m_buddyCharacter.Exists)
        return;
    m_buddyCharacter = buddy;
    m_signalBus->Fire(BuddyCharacterDidUpdateSignal{m_buddyCharacter});
}

} // namespace Tavro

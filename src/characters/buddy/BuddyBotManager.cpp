#include "characters/buddy/BuddyBotManager.h"

#include "characters/loadout/ICharacterLoadoutManager.h"
#include "core/config/templates/IGameMasterTemplateService.h"
#include "engine/scene/SceneObject.h"
#include "signals/CharacterSignals.h"

namespace Tavro {

void BuddyBotManager::Describe(TypeBuilder<BuddyBotManager>& type)
{
    type.Inject(&BuddyBotManager::m_botFactory)
        .Inject(&BuddyBotManager::m_templateService)
        .Inject(&BuddyBotManager::m_loadoutManager);
}

void BuddyBotManager::Tick()
{
    const BuddyCharacter buddy = m_loadoutManager->BuddyCharacter();
    if (m_templateService->IsValid() && buddy.Exists) {
        if (m_currentBuddy && m_currentBuddy->Character() == buddy.Character)
            return;
        SpawnBuddy(buddy.Character);
    } else if (m_currentBuddy && !buddy.Exists) {
        DespawnBuddy();
    }
}

void BuddyBotManager::OnSignalFired(const CharacterLoadoutDidUpdateSignal&)
{
    if (!m_templateService->IsValid())
        return;
    // Whether or not the buddy exists: one that does not goes again at the next frame.
    const BuddyCharacter buddy = m_loadoutManager->BuddyCharacter();
    if (m_currentCharacter != buddy.Character) {
        DespawnBuddy();
        SpawnBuddy(buddy.Character);
    }
}

void BuddyBotManager::SpawnBuddy(Protos::Common::Character character)
{
    DespawnBuddy();
    m_currentBuddy = m_botFactory->Create(character);
    m_currentCharacter = character;
}

void BuddyBotManager::DespawnBuddy()
{
    if (m_currentBuddy)
        Engine::Destroy(&m_currentBuddy->GetSceneObject());
    m_currentBuddy = nullptr;
}

} // namespace Tavro

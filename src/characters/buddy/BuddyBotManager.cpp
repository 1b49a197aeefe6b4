#include "characters/buddy/BuddyBotManager.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/options/GameOptions.h"
#include "engine/base/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "inventory/api/IInventory.h"
#include "map/api/followers/IMapTinkrelFollower.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/CharacterSignals.h"
#include "signals/DebugSignals.h"

namespace Tavro {

void BuddyBotManager::Describe(TypeBuilder<BuddyBotManager>& type)
{
    type.Inject(&BuddyBotManager::m_gameOptions, Optional)
        .Inject(&BuddyBotManager::m_botFactory)
        .Inject(&BuddyBotManager::m_botTinkrelFactory, Optional)
        .Inject(&BuddyBotManager::m_inventory, Optional)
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
        if (IsTinkrelSpawnOn()) {
            RemoveTinkrels();
            SpawnTinkrels();
            GiveTinkrelsTargets();
        }
    } else if (m_currentBuddy && !buddy.Exists) {
        DespawnBuddy();
        RemoveTinkrels();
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
    if (!IsTinkrelSpawnOn())
        return;
    // Spawned again only when the companions around the buddy no longer match its slots: as many as the slots that
    // have a companion to show, each the model of its slot's companion at the same position. A slot's own companion
    // id is left unset by loadouts that carry companions by kind, so it is compared through the kind's model, and a
    // slot whose companion has no template shows none and is not counted. Without a loadout the standing ones stay.
    if (const std::optional<std::vector<Protos::Tinkrel::Tinkrel>> models = BuddyTinkrelModels()) {
        const bool matches =
            !m_buddyTinkrels.empty() && m_buddyTinkrels.size() == models->size()
            && std::ranges::equal(m_buddyTinkrels, *models, {}, [](const Ref<BuddyBotTinkrel>& tinkrel) {
                   return tinkrel ? tinkrel->Tinkrel() : Protos::Tinkrel::Tinkrel{};
               });
        if (!matches) {
            RemoveTinkrels();
            SpawnTinkrels();
        }
    }
    // Kept companions follow the buddy made above, not the one it replaced.
    GiveTinkrelsTargets();
}

void BuddyBotManager::OnSignalFired(const DebugTinkrelSpawnSettingDidChangeSignal& signal)
{
    RemoveTinkrels();
    if (signal.Enabled) {
        SpawnTinkrels();
        GiveTinkrelsTargets();
    }
}

bool BuddyBotManager::IsTinkrelSpawnOn() const
{
    return m_gameOptions && m_gameOptions->CurrentOptions().DebugTinkrelSpawn;
}

std::optional<std::vector<Protos::Tinkrel::Tinkrel>> BuddyBotManager::BuddyTinkrelModels() const
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    if (!m_loadoutManager->TryGetCurrentCharacterLoadout(loadout) || !loadout)
        return std::nullopt;
    std::vector<Protos::Tinkrel::Tinkrel> models;
    for (const TinkrelSlot& slot : loadout->TinkrelSlots()) {
        const std::optional<TinkrelV3RecordTemplate> data =
            m_inventory ? m_inventory->GetTinkrelV3RecordTemplateData(slot.TinkrelType) : std::nullopt;
        if (!data || data->Template.Levels.empty())
            continue;
        models.push_back(data->Template.GetLevel(data->Record.Level - 1)->AssetKey);
    }
    return models;
}

void BuddyBotManager::SpawnTinkrels()
{
    if (!m_botTinkrelFactory || !m_currentBuddy)
        return;
    // Each stands 2 units from the buddy, in a direction of its own.
    constexpr float DISTANCE_FROM_BUDDY = 2;
    const Vector3 buddy = m_currentBuddy->GetTransform().Position();
    for (const Protos::Tinkrel::Tinkrel model :
         BuddyTinkrelModels().value_or(std::vector<Protos::Tinkrel::Tinkrel>{})) {
        const Ref<BuddyBotTinkrel> tinkrel = m_botTinkrelFactory->Create(model);
        if (!tinkrel)
            continue;
        const Quaternion turn = Quaternion::AngleAxis(SharedRandom().Range(-180.0f, 180.0f), Vector3::Up());
        tinkrel->GetTransform().SetPosition(buddy + turn * Vector3::Forward() * DISTANCE_FROM_BUDDY);
        m_buddyTinkrels.push_back(tinkrel);
    }
}

void BuddyBotManager::GiveTinkrelsTargets()
{
    if (!m_currentBuddy || m_buddyTinkrels.empty())
        return;
    // Every follower keeps its distance from the buddy and from each other, so all share one list of targets.
    std::vector<Ref<Transform>> targets{&m_currentBuddy->GetTransform()};
    for (const Ref<BuddyBotTinkrel>& tinkrel : m_buddyTinkrels)
        targets.emplace_back(&tinkrel->GetTransform());
    for (size_t i = 0; i < m_buddyTinkrels.size(); ++i) {
        if (const Ref<IMapTinkrelFollower> follower = m_buddyTinkrels[i]->GetComponent<IMapTinkrelFollower>())
            follower->SetTargets(targets, int(i) + 1);
    }
}

void BuddyBotManager::RemoveTinkrels()
{
    for (const Ref<BuddyBotTinkrel>& tinkrel : m_buddyTinkrels) {
        if (tinkrel)
            Engine::Destroy(&tinkrel->GetSceneObject());
    }
    m_buddyTinkrels.clear();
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

#pragma once

#include "characters/buddy/BuddyBot.h"
#include "characters/buddy/BuddyBotTinkrel.h"
#include "di/Lifecycle.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <vector>

namespace Tavro {

class GameOptions;
class IGameMasterTemplateService;
class IInventory;
struct CharacterLoadoutDidUpdateSignal;
struct DebugTinkrelSpawnSettingDidChangeSignal;

/// Keeps one buddy robot in the map scene, for the buddy that the server last reported, and, while the debug option
/// is on, the companions of its loadout around it.
class BuddyBotManager final : public ITickable,
                              public ISignalListener<CharacterLoadoutDidUpdateSignal>,
                              public ISignalListener<DebugTinkrelSpawnSettingDidChangeSignal> {
public:
    static void Describe(TypeBuilder<BuddyBotManager>& type);

    void Tick() override;
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;
    void OnSignalFired(const DebugTinkrelSpawnSettingDidChangeSignal& signal) override;

    const Ref<BuddyBot>& CurrentBuddy() const { return m_currentBuddy; }
    const std::vector<Ref<BuddyBotTinkrel>>& BuddyTinkrels() const { return m_buddyTinkrels; }

private:
    void SpawnBuddy(Protos::Common::Character character);
    void DespawnBuddy();
    bool IsTinkrelSpawnOn() const;
    /// The map model key of each companion slot of the buddy's loadout whose companion has a template; none without a
    /// loadout.
    std::optional<std::vector<Protos::Tinkrel::Tinkrel>> BuddyTinkrelModels() const;
    void SpawnTinkrels();
    /// Has each companion follow the buddy and keep its distance from the others.
    void GiveTinkrelsTargets();
    void RemoveTinkrels();

    Ref<GameOptions> m_gameOptions;
    Ref<BuddyBot::Factory> m_botFactory;
    Ref<BuddyBotTinkrel::Factory> m_botTinkrelFactory;
    Ref<IInventory> m_inventory;
    Ref<IGameMasterTemplateService> m_templateService;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Protos::Common::Character m_currentCharacter{};
    Ref<BuddyBot> m_currentBuddy;
    std::vector<Ref<BuddyBotTinkrel>> m_buddyTinkrels;
};

} // namespace Tavro

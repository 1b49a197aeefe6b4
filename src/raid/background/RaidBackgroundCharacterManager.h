#pragma once

#include "combat/api/CombatSignals.h"
#include "combat/api/core/CombatCharacterStats.h"
#include "combat/api/playback/CombatAnimationID.h"
#include "core/api/scheduling/IScheduledTickable.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "foundation/tarrow/collections/PriorityQueue.h"
#include "protocol/common/Character.h"
#include "signals/ISignalListener.h"

#include <memory>

namespace Tavro {

class CharacterFactory;
class CharacterModel;
class ICombatSessionManager;
class ICombatCharacterAnimationController;
class ICombatantSpawnSlot;
class ICombatantSpawnSlotsManager;
class IMatchmakingManager;

/// One robot of another raid player behind the fight, or its copy in the opening.
class BackgroundCharacterMetadata {
public:
    Protos::Common::Character Character{};
    CombatCharacterStats Stats;
    Ref<ICombatantSpawnSlot> SpawnSlot;
    Ref<CharacterModel> Model;
    Ref<ICombatCharacterAnimationController> AnimationController;
    /// While it holds its slot; a model that arrives after its slot was cleared is destroyed.
    bool IsActive = false;
    std::optional<CombatAnimationID> InitialAnimationID;
};

/// The slots of lowest order come first.
struct SpawnSlotComparer {
    int operator()(const Ref<ICombatantSpawnSlot>& first, const Ref<ICombatantSpawnSlot>& second) const;
};

/// Stands the other raid players' robots in the fight's background slots: they play their owners' cards, flinch as
/// their owners' health changes, and leave when their owners faint or leave. Copies of them play the opening's
/// intro in its own slots, one for each cue of the opening.
class RaidBackgroundCharacterManager final : public Di::IInitializable,
                                             public IScheduledTickable,
                                             public ISignalListener<CombatSessionDidStartSignal>,
                                             public ISignalListener<CombatSessionDidLogSignal>,
                                             public ISignalListener<CombatSessionPlayersDidUpdateSignal>,
                                             public ISignalListener<CombatSessionStateDidChangeSignal>,
                                             public ISignalListener<CombatBackgroundCharacterIntroDidTriggerSignal> {
public:
    static void Describe(TypeBuilder<RaidBackgroundCharacterManager>& type);

    RaidBackgroundCharacterManager();

    void Initialize() override;
    uint32_t TickFrequency() const override { return m_tickFrequency; }
    void ScheduledTick() override;
    void OnSignalFired(const CombatSessionDidStartSignal& signal) override;
    void OnSignalFired(const CombatSessionDidLogSignal& signal) override;
    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override;
    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;
    void OnSignalFired(const CombatBackgroundCharacterIntroDidTriggerSignal& signal) override;

    const OrderedMap<std::string, std::shared_ptr<BackgroundCharacterMetadata>>& SpawnedCharacters() const
    {
        return m_spawnedCharacterMetadata;
    }
    const std::vector<std::shared_ptr<BackgroundCharacterMetadata>>& SpawnedIntroCharacters() const
    {
        return m_spawnedIntroMetadata;
    }
    int FreeSlotCount() const { return m_spawnSlotsQueue.Count(); }

private:
    void PlaceFirstCharacters();
    void FillFreeSlots();
    void Spawn(const std::shared_ptr<BackgroundCharacterMetadata>& metadata);
    static Task<> SpawnAsync(Ref<RaidBackgroundCharacterManager> self,
                             std::shared_ptr<BackgroundCharacterMetadata> metadata);
    void RemoveCharacter(const std::string& codename, bool animate);
    void ClearSlot(BackgroundCharacterMetadata& metadata);
    /// Runs once when the controller next finishes a despawn.
    void OnDespawnFinished(const std::shared_ptr<BackgroundCharacterMetadata>& metadata, Callback<> then);

    uint32_t m_tickFrequency = 30;
    Ref<ICombatantSpawnSlotsManager> m_spawnSlotsManager;
    Ref<IMatchmakingManager> m_matchmakingManager;
    Ref<ICombatSessionManager> m_combatSessionManager;
    Ref<CharacterFactory> m_characterFactory;
    Tarrow::PriorityQueue<Ref<ICombatantSpawnSlot>> m_spawnSlotsQueue;
    OrderedMap<std::string, std::shared_ptr<BackgroundCharacterMetadata>> m_spawnedCharacterMetadata;
    std::vector<std::shared_ptr<BackgroundCharacterMetadata>> m_spawnedIntroMetadata;
    int32_t m_backgroundIntroIndex = 0;
    bool m_isInitialized = false;
    using DespawnHandler = Event<const CombatAnimationID&>::Handler;
    /// Each removes itself once it has seen its despawn finish.
    std::vector<std::shared_ptr<DespawnHandler>> m_despawnHandlers;
};

} // namespace Tavro

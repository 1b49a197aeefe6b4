#pragma once

#include "di/Container.h"
#include "engine/routine/Task.h"
#include "map/regions/spawner/MapRegionObjectBase.h"
#include "map/regions/spawner/MapRegionObjectManagerBase.h"
#include "missions/api/MissionSignals.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "protocol/localstory/LocalStoryFwd.h"
#include "robots/selection/SelectableObject.h"

#include <optional>

namespace Tavro {

class CharacterFactory;
class CharacterModel;
class IMapRegionService;
class INarrativeManager;
class SignalBus;

/// The kinds of local story that the client knows.
enum class LocalStoryType : int32_t { Unset = 0, TorvikQuest = 1, Dropship = 2 };

/// A region's local story: when it runs, which contact thread tells it, and whether it is done.
struct LocalStoryInfo {
    /// From the region's message; `regionID` and `spawnLocation` are the region's id and centre.
    LocalStoryInfo(const Corvane::SharedProtos::LocalStory::ClientLocalStoryInfoProto& proto, std::string regionID,
                   VeltrixLabs::Client::LatLng spawnLocation);

    static LocalStoryType ToLocalStoryType(Corvane::SharedProtos::LocalStory::LocalStory serverType);

    /// Within its window by the server's clock, and not completed.
    bool IsSpawnValid() const;
    VeltrixLabs::Client::LatLng SpawnLocation() const { return m_spawnLocation; }
    const std::string& RegionID() const { return m_regionID; }
    /// Of the story's id: the id of its character, as the map's selections name it.
    int32_t GetHashCode() const;
    MapRegionObjectKey ObjectKey() const { return {StoryID, 0}; }

    int64_t StoryID = 0;
    DateTime StartTime;
    DateTime EndTime;
    Tavro::LocalStoryType LocalStoryType = Tavro::LocalStoryType::Unset;
    std::optional<int64_t> ContactThreadID; ///< None until the player has started the story.
    bool Completed = false;
    int64_t RaidID = 0;

private:
    std::string m_regionID;
    VeltrixLabs::Client::LatLng m_spawnLocation;
};

/// The character that stands for a region's local story beside the region's centre.
class LocalStoryNPC final : public MapRegionObjectBase<RegionObjectState> {
public:
    static void Describe(TypeBuilder<LocalStoryNPC>& type);

    /// Loads the model, then counts as spawned for the story's region.
    Task<> Initialize(Protos::Common::Character character, Ref<Transform> parentTransform,
                      LocalStoryInfo localStoryInfo);

    int32_t LocalStoryNPCID() const { return m_localStoryNPCID; }
    const Ref<CharacterModel>& Model() const { return m_characterModel; }

private:
    int32_t m_localStoryNPCID = 0;
    Protos::Common::Character m_character{};
    Ref<CharacterModel> m_characterModel;
    Ref<CharacterFactory> m_characterFactory;
};

/// Turns a tap on a story character into the story's selection.
class LocalStoryNPCSelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<LocalStoryNPCSelectionHandler>& type);

    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<LocalStoryNPC> m_localStoryNpc;
};

/// Stands a story character in every known region whose open quest is running, while the game is on the map, and
/// asks again for a region's details when a mission of its story's thread is turned in.
class LocalStoryNPCManager final : public MapRegionObjectManagerBase<LocalStoryInfo, LocalStoryNPC>,
                                   public ISignalListener<MissionDidTurnInSignal> {
public:
    static constexpr auto c_localStoryCharacter = Protos::Common::Character::CHARACTER_TORVIK;
    /// World units along the negative x axis from the region's centre.
    static constexpr float SPAWN_OFFSET = 5;

    static void Describe(TypeBuilder<LocalStoryNPCManager>& type);

    /// The story of that region whose character has that id; null without one.
    const LocalStoryInfo* TryGetLocalStoryNPC(const std::string& regionID, int32_t objectID) const;

    using MapRegionObjectManagerBase::OnSignalFired;
    void OnSignalFired(const MissionDidTurnInSignal& signal) override;

protected:
    RegionTarget SpawnArea() const override { return RegionTarget::AllRegions; }
    void GetInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                 std::vector<LocalStoryInfo>& infoList) override;
    /// Every region the map knows, whatever its state, while the game is on the map.
    bool IsRegionSpawnable(const std::string& regionID) const override;
    Ref<LocalStoryNPC> Spawn(const LocalStoryInfo& info) override;
    void Despawn(LocalStoryNPC& npc, bool destroyImmediately) override;

private:
    Ref<Transform> m_localStoryNPCParentTransform;
    Ref<LocalStoryNPC> m_localStoryNPCPrefab;
    Ref<Container> m_container;
    Ref<INarrativeManager> m_narrativeManager;
    Ref<IMapRegionService> m_mapRegionService;
};

} // namespace Tavro

/*
 * Turns region messages into local story records and stands a character beside the centre of a
 * region that has one. GetInfo picks the records, IsRegionSpawnable gates them by game and region
 * state, and Spawn instantiates the prefab and starts its asynchronous model load. A tap fires a
 * signal with the region and a hash of the story's id, which TryGetLocalStoryNPC resolves back to
 * the record. When a mission is turned in, the details of regions whose story shares its thread
 * are requested again.
 */
#include "map/regions/localstories/LocalStoryNPCManager.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"
#include "di/Container.h"
#include "foundation/tarrow/values/HashCode.h"
#include "map/api/regions/service/IMapRegionService.h"
#include "map/api/space/MapInjectID.h"
#include "map/api/space/MapUtility.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "protocol/localstory/LocalStory.h"
#include "robots/models/CharacterFactory.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

/// Story characters face the camera's side of the map, as enemies do.
const Quaternion SPAWN_ROTATION = Quaternion::Euler(0, 180, 0);

} // namespace

// A thread id of 0 becomes an empty optional, so a story without a thread can never match in
// OnSignalFired. The millisecond times are converted to UTC here so that IsSpawnValid can compare
// them directly with the server's clock.
LocalStoryInfo::LocalStoryInfo(const Protos::LocalStory::ClientLocalStoryInfoProto& proto, std::string regionID,
                               VeltrixLabs::Client::LatLng spawnLocation)
    : StoryID(proto.LocalStoryId)
    , StartTime(TimeUtility::ServerUnixTimeToUTC(proto.LocalStoryStartMs))
    , EndTime(TimeUtility::ServerUnixTimeToUTC(proto.LocalStoryEndMs))
    , LocalStoryType(ToLocalStoryType(proto.LocalStoryType))
    , ContactThreadID(proto.ContactThreadId != 0 ? std::optional(proto.ContactThreadId) : std::nullopt)
    , Completed(proto.Completed)
    , RaidID(proto.RaidId)
    , m_regionID(std::move(regionID))
    , m_spawnLocation(spawnLocation)
{
}

LocalStoryType LocalStoryInfo::ToLocalStoryType(Protos::LocalStory::LocalStory serverType)
{
    // A server type without a case here becomes Unset rather than an error.
    switch (serverType) {
    case Protos::LocalStory::LocalStory::LOCAL_STORY_TORVIK_QUEST:
        return LocalStoryType::TorvikQuest;
    case Protos::LocalStory::LocalStory::LOCAL_STORY_DROPSHIP_RAID:
        return LocalStoryType::Dropship;
    default:
        return LocalStoryType::Unset;
    }
}

bool LocalStoryInfo::IsSpawnValid() const
{
    // The clock is read once so that both tests see the same moment. The window includes its start
    // but not its end: for 10:00 to 11:00, a story is valid at 10:00 and no longer at 11:00.
    const DateTime now = ServerTime::UTCNow();
    return now >= StartTime && now < EndTime && !Completed;
}

int32_t LocalStoryInfo::GetHashCode() const
{
    // The 64-bit id is reduced to 32 bits and can't be recovered from the result, so a holder of
    // the hash finds the story by hashing the candidates again.
    return Tarrow::HashCode::Of(StoryID);
}

void LocalStoryNPC::Describe(TypeBuilder<LocalStoryNPC>& type)
{
    type.Inject(&LocalStoryNPC::m_characterFactory);
}

// The story info is taken by value because the coroutine outlives the call: Spawn passes a
// reference and doesn't wait for the end, while the info is still read after the await.
Task<> LocalStoryNPC::Initialize(Protos::Common::Character character, Ref<Transform> parentTransform,
                                 LocalStoryInfo localStoryInfo)
{
    m_character = character;
    // Set before the await, so the id doesn't depend on the model's load; Model() stays null until
    // that load is done.
    m_localStoryNPCID = localStoryInfo.GetHashCode();
    m_characterModel = co_await m_characterFactory->Create(character, std::move(parentTransform));
    OnSpawned(localStoryInfo.RegionID());
}

void LocalStoryNPCSelectionHandler::Describe(TypeBuilder<LocalStoryNPCSelectionHandler>& type)
{
    type.Field<&LocalStoryNPCSelectionHandler::m_localStoryNpc>().Inject(&LocalStoryNPCSelectionHandler::m_signalBus);
}

void LocalStoryNPCSelectionHandler::OnSelected(Vector3 /*selectionPosition*/)
{
    // LocalStoryID carries the 32-bit hash kept by Initialize, not the record's StoryID, so a
    // receiver must match it against GetHashCode().
    m_signalBus->Fire(LocalStoryNpcDidSelectSignal{.RegionID = m_localStoryNpc->RegionID(),
                                                   .LocalStoryID = m_localStoryNpc->LocalStoryNPCID()});
}

void LocalStoryNPCManager::Describe(TypeBuilder<LocalStoryNPCManager>& type)
{
    type.Inject(&LocalStoryNPCManager::m_localStoryNPCParentTransform,
                InjectId{std::string(MapInjectIds::LocalStoryNPCParent)})
        .Inject(&LocalStoryNPCManager::m_localStoryNPCPrefab)
        .Inject(&LocalStoryNPCManager::m_container)
        .Inject(&LocalStoryNPCManager::m_narrativeManager)
        .Inject(&LocalStoryNPCManager::m_mapRegionService);
}

void LocalStoryNPCManager::GetInfo(const Protos::Map::ClientMapObjectProto& proto,
                                   std::vector<LocalStoryInfo>& infoList)
{
    const auto region = proto.GameRegion();
    if (!region || !region->LocalStory)
        return;
    const auto& story = region->LocalStory->LocalStoryInfo.OrDefault();
    // Only an open quest of this type gets a record; a dropship story leaves the list untouched.
    // The time window isn't tested here, that is IsSpawnValid's part.
    if (story.LocalStoryType != Protos::LocalStory::LocalStory::LOCAL_STORY_TORVIK_QUEST || story.Completed)
        return;
    infoList.emplace_back(story, proto.Id, VertexProtoExtensions::ToLatLng(proto.Center.Get()));
}

bool LocalStoryNPCManager::IsRegionSpawnable(const std::string& regionID) const
{
    // Needed only to receive the lookup's result; its value isn't read, since being known is
    // enough.
    RegionState state = RegionState::None;
    return m_gameStateManager->CurrentState() == GameState::Map
           && m_regionStateManager->TryGetRegionState(regionID, state);
}

Ref<LocalStoryNPC> LocalStoryNPCManager::Spawn(const LocalStoryInfo& info)
{
    // The offset is applied in world units after the conversion: a centre at x = 100 puts the
    // character at x = 95.
    const Vector3 position = m_mapManager->GeoToWorldPosition(info.SpawnLocation()) + Vector3{-SPAWN_OFFSET, 0, 0};
    const Ref<LocalStoryNPC> npc =
        m_container->Instantiate(m_localStoryNPCPrefab, Placement{.parent = m_localStoryNPCParentTransform,
                                                                  .position = position,
                                                                  .rotation = SPAWN_ROTATION,
                                                                  .keepWorldPose = true});
    // The load isn't awaited, so the character is returned to the caller possibly before it has a
    // model. The model is parented to the character's own transform and so goes with it.
    if (npc)
        npc->Initialize(c_localStoryCharacter, &npc->GetTransform(), info);
    return npc;
}

void LocalStoryNPCManager::Despawn(LocalStoryNPC& npc, bool /*destroyImmediately*/)
{
    // Destroys the whole scene object, not just this component, so the model below it goes too.
    Destroy(Ref<Object>(&npc.GetSceneObject()));
}

const LocalStoryInfo* LocalStoryNPCManager::TryGetLocalStoryNPC(const std::string& regionID, int32_t objectID) const
{
    const InfoMap* infos = TryGetRegionObjectInfo(regionID);
    if (!infos)
        return nullptr;
    for (const auto& [key, info] : *infos) {
        // Selections name a story by its hash, so the records are scanned and the first match
        // wins. The pointer returned leads into the stored map and holds only while that entry
        // stays there.
        if (info.GetHashCode() == objectID)
            return &info;
    }
    return nullptr;
}

void LocalStoryNPCManager::OnSignalFired(const MissionDidTurnInSignal& signal)
{
    // The thread is looked up once and compared with the stories of all recorded regions, since
    // several regions may share it; each match sends its own request.
    const int64_t thread = m_narrativeManager->GetThreadIDForMission(signal.MissionID);
    for (const auto& [regionID, record] : Records()) {
        for (const auto& [key, info] : record.ObjectInfo) {
            if (info.ContactThreadID && *info.ContactThreadID == thread)
                m_mapRegionService->GetRegionDetails(info.RegionID(), {});
        }
    }
}

} // namespace Tavro

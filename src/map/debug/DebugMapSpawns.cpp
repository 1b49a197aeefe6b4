/*
 * Puts test characters and geodes on the map at the player's current position. Each Add method
 * asks the location provider for the position, builds the protocol message a spawn would have, and
 * hands it to the regular region manager under DEBUG_MAP_REGION. Without a known position it logs
 * a warning and adds nothing.
 */
#include "map/debug/DebugMapSpawns.h"

#include "core/api/location/ILocationProvider.h"
#include "engine/base/Guid.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "map/regions/characters/MapRegionCharacterManager.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "protocol/map/MapObject.h"
#include "protocol/relic/Relic.h"

#include <memory>

namespace Tavro {

namespace {

/// The end of the year 9999 in Unix milliseconds: the test objects never expire.
constexpr int64_t NEVER_ENDS_MS = 253402300799999;
constexpr int DIFFICULTY_MIN = 1;
constexpr int DIFFICULTY_MAX = 5;

/// The hash of a new random identifier, as the server's spawn points and cycles are numbered.
int64_t NewRandomId()
{
    // The cast keeps the low 32 bits of the hash and the return widens them with their sign, so an
    // id can be negative. Nothing checks for repeats; distinct ids rest on chance.
    return static_cast<int32_t>(std::hash<Engine::Guid>()(Engine::Guid::New(SharedRandom())));
}

Protos::Map::ClientMapObjectSpawnLocationProto At(VeltrixLabs::Client::LatLng position)
{
    Protos::Map::ClientMapObjectSpawnLocationProto location;
    // The numbers are copied unchanged, so the position must already be in degrees.
    location.Location.Mutable() = {.LatDegrees = position.Latitude, .LngDegrees = position.Longitude};
    return location;
}

} // namespace

void DebugMapCharacterManager::Describe(TypeBuilder<DebugMapCharacterManager>& type)
{
    type.Inject(&DebugMapCharacterManager::m_characterManager).Inject(&DebugMapCharacterManager::m_locationProvider);
}

Protos::Map::CharacterMapObjectProto DebugMapCharacterManager::MakeCharacter(Protos::Common::Character character,
                                                                             VeltrixLabs::Client::LatLng position)
{
    Protos::Map::CharacterMapObjectProto proto{.CharacterSpawnpointId = NewRandomId()};
    // The bounds passed are 1 and 6, the upper one lying one past DIFFICULTY_MAX.
    proto.CharacterDisplay.Mutable() = {
        .Character = character, .CharacterDifficulty = SharedRandom().Range(DIFFICULTY_MIN, DIFFICULTY_MAX + 1)};
    // Start and activation at 0, the Unix epoch, lie in the past and the end lies far ahead, so
    // the present falls inside the spawn's time window.
    proto.SpawnStartMs = 0;
    proto.SpawnActivateMs = 0;
    proto.SpawnEndMs = NEVER_ENDS_MS;
    proto.SpawnCycle = NewRandomId();
    proto.EncounterCompleted = false;
    proto.SpawnLocation.Mutable() = At(position);
    return proto;
}

void DebugMapCharacterManager::AddCharacter(Protos::Common::Character character)
{
    const std::optional<VeltrixLabs::Client::LatLng> position = m_locationProvider->Location();
    if (!position) {
        LogWarning("No debug character is spawned: the player's position is unknown");
        return;
    }
    m_characterManager->AddInfo(
        std::make_shared<MapCharacterData>(MakeCharacter(character, *position), DEBUG_MAP_REGION));
}

void DebugMapCharacterManager::RemoveAllCharacters()
{
    // No record is kept of which characters were added here, so the request goes to the manager as
    // a whole and isn't limited to the debug ones.
    m_characterManager->RemoveAllObjects();
}

void DebugMapTinkrelManager::Describe(TypeBuilder<DebugMapTinkrelManager>& type)
{
    type.Inject(&DebugMapTinkrelManager::m_geodesManager).Inject(&DebugMapTinkrelManager::m_locationProvider);
}

Protos::Map::RelicMapObjectProto DebugMapTinkrelManager::MakeRelic(Protos::Relic::Relic relic,
                                                                   VeltrixLabs::Client::LatLng position)
{
    Protos::Map::RelicMapObjectProto proto{.RelicSpawnpointId = NewRandomId(),
                                           .Relic = relic,
                                           .SpawnStartMs = 0,
                                           .SpawnEndMs = NEVER_ENDS_MS,
                                           .SpawnCycle = NewRandomId(),
                                           .RelicCollected = false};
    proto.Origin.Mutable();
    proto.SpawnLocation.Mutable() = At(position);
    return proto;
}

void DebugMapTinkrelManager::AddTinkrel(Protos::Tinkrel::Tinkrel, Protos::Relic::Relic relic)
{
    const std::optional<VeltrixLabs::Client::LatLng> position = m_locationProvider->Location();
    if (!position) {
        LogWarning("No debug geode is spawned: the player's position is unknown");
        return;
    }
    // The same position goes in twice: inside the message as its spawn location and beside it as a
    // client coordinate. Changing one means changing the other.
    m_geodesManager->AddInfo(MapGeodeData(MakeRelic(relic, *position), DEBUG_MAP_REGION, *position));
}

} // namespace Tavro

#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "map/api/debug/IDebugMapCharacterManager.h"
#include "map/tiles/kit/LatLng.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/relic/RelicCommonFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

#include <optional>

namespace Corvane::SharedProtos::Map {
struct CharacterMapObjectProto;
struct RelicMapObjectProto;
} // namespace Corvane::SharedProtos::Map

namespace Tavro {

class ILocationProvider;
class MapRegionCharacterManager;
class MapRegionGeodesManager;

/// The region that the developers' spawns belong to; the spawners always show it on the map.
inline constexpr const char* DEBUG_MAP_REGION = "DebugRegion";

/// Puts test enemies on the map, where the player stands, that never expire.
class DebugMapCharacterManager final : public IDebugMapCharacterManager {
public:
    static void Describe(TypeBuilder<DebugMapCharacterManager>& type);

    /// The map object message of one enemy of that robot, with its own spawn point and a difficulty from 1 to 5.
    static Protos::Map::CharacterMapObjectProto MakeCharacter(Protos::Common::Character character,
                                                              VeltrixLabs::Client::LatLng position);

    void AddCharacter(Protos::Common::Character character) override;
    void RemoveAllCharacters() override;

private:
    Ref<MapRegionCharacterManager> m_characterManager;
    Ref<ILocationProvider> m_locationProvider;
};

/// Puts test geodes on the map, where the player stands, that never expire.
class DebugMapTinkrelManager final : public virtual Object {
public:
    static void Describe(TypeBuilder<DebugMapTinkrelManager>& type);

    static Protos::Map::RelicMapObjectProto MakeRelic(Protos::Relic::Relic relic, VeltrixLabs::Client::LatLng position);

    /// A geode of that relic; the companion has no effect. Nothing while the player's position is unknown.
    void AddTinkrel(Protos::Tinkrel::Tinkrel tinkrel, Protos::Relic::Relic relic);

private:
    Ref<MapRegionGeodesManager> m_geodesManager;
    Ref<ILocationProvider> m_locationProvider;
};

} // namespace Tavro

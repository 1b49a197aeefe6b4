#include "engine/graphics/Mesh.h"
#include "map/api/regions/threat/RegionThreatInfo.h"
#include "map/api/space/MapUtility.h"
#include "map/regions/cells/VoronoiTile.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/tiles/coordinates/Projections.h"
#include "protocol/Protos.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectRpc.h"

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Tavro;

namespace {

namespace MapSpace = Veltrix::Platform::Maps::Internal::MapSpace;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

/// A point of the outline as the map places it: map space around the region's centre, scaled as the map's root is.
Vector3 Place(const Protos::Map::VertexProto* vertex, const MapSpace::Position& centre)
{
    const LatLng location = VertexProtoExtensions::ToLatLng(vertex);
    const MapSpace::Position at = MapSpace::GetPosition(location.Latitude, location.Longitude, 0);
    constexpr double SCALE = 2000;
    return {float((at.X - centre.X) * SCALE), 0, float((at.Z - centre.Z) * SCALE)};
}

void RequireIndexesInRange(const Engine::Mesh& mesh)
{
    Require(mesh.triangles.size() % 3 == 0);
    for (const int index : mesh.triangles)
        Require(index >= 0 && static_cast<size_t>(index) < mesh.vertices.size());
}

} // namespace

// A map query's reply as the server sends it, each entry through to its region's cell: whatever an entry holds
// (no vertices, NaN or polar ones, a centre that is missing), its state and threat come out in range, and its cell
// meshes index only vertices they have.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Protos::Map::MapQueryResponseProto reply;
    try {
        reply = Protos::Map::MapQueryResponseProto::Parse(ByteView(data, size));
    } catch (const Protocol::DecodeError&) {
        return 0;
    }
    for (const auto& entity : reply.Entities) {
        Protos::Map::ClientMapObjectProto region;
        try {
            region = Protos::Map::ClientMapObjectProto::Parse(entity.Payload);
        } catch (const Protocol::DecodeError&) {
            continue; // the map skips such an entry alone
        }
        const auto* game = region.GameRegion().Get();
        const RegionState state = ClientGameRegionMapObjectProtoExtensions::GetRegionState(game);
        Require(static_cast<int32_t>(state) >= 0 && state <= RegionState::Claimed);
        const float threat = RegionThreatInfo(game).NormalizedThreat();
        Require(threat >= 0 && threat <= 1);
        if (!game)
            continue;

        const LatLng centreLocation = VertexProtoExtensions::ToLatLng(region.Center.Get());
        const MapSpace::Position centre = MapSpace::GetPosition(centreLocation.Latitude, centreLocation.Longitude, 0);
        std::vector<Vector3> corners;
        for (const auto& vertex : game->Vertices)
            corners.push_back(Place(&vertex, centre));
        if (corners.empty())
            continue;
        const auto core = VoronoiMeshProvider::CoreMeshOf(corners);
        Require(core->vertices.size() == corners.size() + 1);
        RequireIndexesInRange(*core);
        const auto border = VoronoiMeshProvider::BorderMeshOf(*core, 0.5f);
        RequireIndexesInRange(*border);
    }
    return 0;
}

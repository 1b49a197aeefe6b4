/*
 * Builds one mesh of roofs and walls for each tile, with the sizing done by the caller and the
 * geometry by a worker. StartJob filters the tile's buildings, LayOut counts their walls and
 * writes the roofs into lists of the exact size, and the job info schedules the job on a native
 * copy of those lists. Once it has ended, OnUpdate has CompleteJob copy the results back into the
 * lists and TakeMesh move them into the mesh.
 */
#include "map/meshes/StructureBuilder.h"

#include "engine/base/Log.h"
#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/meshes/MapTile.h"
#include "map/meshes/MapTileJobInfo.h"
#include "map/tiles/pipeline/MapTile.h"

namespace Tavro {

using Engine::Allocator;
using Engine::NativeArrayOptions;
using Veltrix::Platform::Maps::Feature::BuildingFeature;
using Veltrix::Platform::Maps::Feature::FeatureKind;

// Members are initialised in the order of their declaration in the class, whatever the order here.
// TileID must therefore be declared before MapTile, which moves the tile away, and m_job before
// m_jobHandle, whose closure copies it. That copy keeps the job alive for the worker.
StructureBuilder::GenerateStructuresJobInfo::GenerateStructuresJobInfo(
    Ref<Tavro::MapTile> tile, std::shared_ptr<GenerateStructureMeshJob> job, std::vector<Vector3> vertices,
    std::vector<Vector3> normals, std::vector<Vector2> uvs, std::vector<int32_t> triangles)
    : TileID(tile->ID())
    , MapTile(std::move(tile))
    , Vertices(std::move(vertices))
    , Normals(std::move(normals))
    , UVs(std::move(uvs))
    , Triangles(std::move(triangles))
    , m_job(std::move(job))
    , m_jobHandle(Engine::JobHandle::Schedule([job = m_job] { job->Execute(); }))
{
}

void StructureBuilder::GenerateStructuresJobInfo::CompleteJob()
{
    // Raises what the job threw before anything is copied. LayOut made the lists as long as the
    // arrays; TakeMesh empties them, so this must not run after it.
    m_jobHandle.Complete();
    const NativeMeshData& mesh = m_job->Mesh;
    std::ranges::copy(mesh.Vertices.AsSpan(), Vertices.begin());
    std::ranges::copy(mesh.Normals.AsSpan(), Normals.begin());
    std::ranges::copy(mesh.UVs.AsSpan(), UVs.begin());
    std::ranges::copy(mesh.Indices.AsSpan(), Triangles.begin());
}

// Moves the lists out, so it yields the mesh once. Before CompleteJob they still hold flat roofs
// and unfilled walls.
std::unique_ptr<Engine::Mesh> StructureBuilder::GenerateStructuresJobInfo::TakeMesh()
{
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->SetName(std::to_string(TileID));
    mesh->vertices = std::move(Vertices);
    mesh->normals = std::move(Normals);
    mesh->uv = std::move(UVs);
    mesh->triangles = std::move(Triangles);
    return mesh;
}

Ref<Tavro::MapTile> StructureBuilder::GenerateStructuresJobInfo::Target() const
{
    // The id alone would not do: an object back in the pool keeps its last id but has no tile
    // data.
    return MapTile && MapTile->TileData() && MapTile->ID() == TileID ? MapTile : nullptr;
}

void StructureBuilder::GenerateStructuresJobInfo::Dispose()
{
    try {
        // The worker may still be writing into the arrays that are freed below.
        m_jobHandle.Complete();
    } catch (...) {
        // Reported when it was collected; a job that is only let go of has nothing to say.
    }
    m_job->Dispose();
}

void StructureBuilder::Describe(TypeBuilder<StructureBuilder>& type)
{
    type.Field<&StructureBuilder::m_structureRoofUV>()
        .Field<&StructureBuilder::m_structureRoofNormal>()
        .Field<&StructureBuilder::m_heightScale>()
        .Field<&StructureBuilder::m_heightLimits>();
}

bool StructureBuilder::IsWellFormed(const BuildingFeature& building)
{
    const size_t points = building.Points.size();
    // Each mask stands for three consecutive points: 6 points carry at most 2 masks, as a third
    // would read points 6 to 8.
    if (building.ExteriorEdges.size() * 3 > points)
        return false;
    const auto isPoint = [points](int32_t index) { return index >= 0 && size_t(index) < points; };
    // Masks index s_wallCountLookup, so 0 to 7 pass.
    const auto isMask = [](int32_t mask) { return mask >= 0 && size_t(mask) < s_wallCountLookup.size(); };
    return std::ranges::all_of(building.Indices, isPoint) && std::ranges::all_of(building.ExteriorEdges, isMask);
}

void StructureBuilder::OnTileCreated(MapTile& tile)
{
    StartJob(tile);
}

void StructureBuilder::StartJob(MapTile& tile)
{
    m_buildings.clear();
    for (const BuildingFeature& building : tile.TileData()->GetTileData<BuildingFeature>(FeatureKind::ANY, Layer())) {
        // Indices and masks come from the tile; the job would read and write by them unchecked.
        if (!IsWellFormed(building)) {
            LogWarning("A building of tile {} has lists that do not fit its {} points", tile.ID(),
                       building.Points.size());
            continue;
        }
        m_buildings.push_back(&building);
    }

    Layout layout = LayOut(m_buildings, {m_structureRoofUV, m_structureRoofNormal, m_heightScale, m_heightLimits});
    // LayOut has copied the values, so the pointers are no longer needed.
    m_buildings.clear();
    m_activeJobs.emplace_back(Ref<MapTile>(&tile), std::move(layout.Job), std::move(layout.Vertices),
                              std::move(layout.Normals), std::move(layout.UVs), std::move(layout.Triangles));
}

StructureBuilder::Layout StructureBuilder::LayOut(std::span<const BuildingFeature* const> buildings, const Look& look)
{
    auto job = std::make_shared<GenerateStructureMeshJob>();
    job->StructureData = {buildings.size(), Allocator::Persistent, NativeArrayOptions::UninitializedMemory};
    int32_t vertices = 0;
    int32_t indices = 0;
    int32_t edges = 0;
    // Gives each building the next free range in all three counts. A first building with 6 points,
    // 6 indices and masks 3 and 6 has 2 + 2 = 4 walls, so it takes 6 + 16 = 22 vertices, 6 + 24 =
    // 30 indices and 2 edges; its walls start at vertex 6, and the next building at vertex 22,
    // index 30 and edge 2.
    for (size_t b = 0; b < buildings.size(); ++b) {
        const BuildingFeature& building = *buildings[b];
        int32_t walls = 0;
        for (const int32_t mask : building.ExteriorEdges)
            walls += s_wallCountLookup[size_t(mask)];
        // The triangle fields count indices, three to a triangle. Height is scaled before it is
        // clamped, so the limits apply to the scaled value.
        const StructureMeshData data{.VertexStartIndex = vertices,
                                     .VertexCount = int32_t(building.Points.size()),
                                     .TriangleStartIndex = indices,
                                     .TriangleCount = int32_t(building.Indices.size()),
                                     .ExteriorEdgeStartIndex = edges,
                                     .ExteriorEdgeCount = int32_t(building.ExteriorEdges.size()),
                                     .Height = look.HeightLimits.Clamp(building.Height * look.HeightScale),
                                     .WallCount = walls};
        job->StructureData[b] = data;
        vertices += data.VertexCount + data.WallVertexCount();
        indices += data.TriangleCount + data.WallTriangleCount();
        edges += data.ExteriorEdgeCount;
    }

    job->ExteriorEdges = {size_t(edges), Allocator::Persistent, NativeArrayOptions::UninitializedMemory};
    job->Mesh = NativeMeshData(size_t(vertices), size_t(indices), Allocator::Persistent,
                               NativeArrayOptions::UninitializedMemory);
    // Wall slots keep their default values here. The job later writes their positions, normals and
    // indices, but not their UVs.
    std::vector<Vector3> vertexList(static_cast<size_t>(vertices));
    std::vector<Vector3> normalList(static_cast<size_t>(vertices));
    std::vector<Vector2> uvList(static_cast<size_t>(vertices));
    std::vector<int32_t> triangleList(static_cast<size_t>(indices));
    for (size_t b = 0; b < buildings.size(); ++b) {
        const BuildingFeature& building = *buildings[b];
        const StructureMeshData& data = job->StructureData[b];
        for (size_t i = 0; i < building.Points.size(); ++i) {
            const size_t at = size_t(data.VertexStartIndex) + i;
            vertexList[at] = building.Points[i];
            uvList[at] = look.RoofUV;
            normalList[at] = look.RoofNormal;
        }
        // Indices count from the building's own first point: index 2 of a building that starts at
        // vertex 22 becomes 24.
        for (size_t i = 0; i < building.Indices.size(); ++i)
            triangleList[size_t(data.TriangleStartIndex) + i] = building.Indices[i] + data.VertexStartIndex;
        for (size_t i = 0; i < building.ExteriorEdges.size(); ++i)
            job->ExteriorEdges[size_t(data.ExteriorEdgeStartIndex) + i] = building.ExteriorEdges[i];
    }
    // Fills all of the uninitialised mesh memory, and must come before the moves below empty the
    // lists.
    job->Mesh.Vertices.CopyFrom(vertexList);
    job->Mesh.Normals.CopyFrom(normalList);
    job->Mesh.UVs.CopyFrom(uvList);
    job->Mesh.Indices.CopyFrom(triangleList);
    return {std::move(job), std::move(vertexList), std::move(normalList), std::move(uvList), std::move(triangleList)};
}

void StructureBuilder::OnUpdate()
{
    // Ended jobs leave the list even when they failed, so an error is logged once and the tile
    // gets no new mesh from that job.
    FinishMapTileJobs(m_activeJobs, ID(), "buildings");
}

void StructureBuilder::OnDestroy()
{
    DisposeMapTileJobs(m_activeJobs);
}

} // namespace Tavro

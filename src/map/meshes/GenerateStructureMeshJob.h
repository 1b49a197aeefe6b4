#pragma once

#include "map/meshes/NativeMeshData.h"

#include <array>

namespace Tavro {

/// Where one building lies in its tile's mesh: its roof, then its walls.
struct StructureMeshData {
    int32_t VertexStartIndex = 0;
    int32_t VertexCount = 0;
    int32_t TriangleStartIndex = 0;
    int32_t TriangleCount = 0;
    int32_t ExteriorEdgeStartIndex = 0;
    int32_t ExteriorEdgeCount = 0;
    float Height = 0;
    int32_t WallCount = 0;

    int32_t WallVertexStartIndex() const { return VertexStartIndex + VertexCount; }
    int32_t WallVertexCount() const { return 4 * WallCount; }
    int32_t WallTriangleStartIndex() const { return TriangleStartIndex + TriangleCount; }
    int32_t WallTriangleCount() const { return 6 * WallCount; }
};

/// The walls of each three-bit mask of outline edges: its set bits.
inline constexpr std::array<int32_t, 8> s_wallCountLookup{0, 1, 1, 2, 1, 2, 2, 3};

/// Raises a tile's roofs and builds a wall under every outline edge, on a worker, into the mesh that the main thread
/// laid out before.
struct GenerateStructureMeshJob final : IMapTileJob {
    void Execute() override;
    const NativeMeshData& MeshData() const override { return Mesh; }
    void Dispose() override;

    NativeMeshData Mesh;
    Engine::NativeArray<StructureMeshData> StructureData;
    Engine::NativeArray<int32_t> ExteriorEdges;

private:
    void BuildWall(Vector3 top, Vector3 next, float height, size_t& vertex, size_t& index);
};

} // namespace Tavro

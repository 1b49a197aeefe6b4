/*
 * Lifts flat building shapes to their height and hangs walls below them, inside one shared mesh.
 * For each building Execute raises the roof points, then reads the edge masks and has BuildWall
 * write one quad per set bit. The vertex and index cursors run through BuildWall by reference and
 * start anew at each building's wall range, so those ranges must have been sized from the same
 * masks.
 */
#include "map/meshes/GenerateStructureMeshJob.h"

namespace Tavro {

namespace {

constexpr Vector3 UP = Vector3::Up();
constexpr int32_t FIRST_EDGE = 1;  ///< From a triangle's first point to its second
constexpr int32_t SECOND_EDGE = 2; ///< From the second to the third
constexpr int32_t THIRD_EDGE = 4;  ///< From the third back to the first

} // namespace

void GenerateStructureMeshJob::Execute()
{
    for (const StructureMeshData& building : StructureData.AsSpan()) {
        // The roof has to rise first: BuildWall takes these points as a wall's top and goes down
        // from them.
        for (int32_t i = 0; i < building.VertexCount; ++i)
            Mesh.Vertices[size_t(building.VertexStartIndex + i)] += UP * building.Height;
        auto vertex = size_t(building.WallVertexStartIndex());
        auto index = size_t(building.WallTriangleStartIndex());
        for (int32_t j = 0; j < building.ExteriorEdgeCount; ++j) {
            const int32_t mask = ExteriorEdges[size_t(building.ExteriorEdgeStartIndex + j)];
            if (mask == 0)
                continue;
            // Mask j belongs to points 3j to 3j + 2, read directly and not through the indices:
            // mask 5 on triangle 2 gives walls from point 6 to 7 and from 8 to 6.
            const auto first = size_t(building.VertexStartIndex + 3 * j);
            const Vector3 a = Mesh.Vertices[first];
            const Vector3 b = Mesh.Vertices[first + 1];
            const Vector3 c = Mesh.Vertices[first + 2];
            if (mask & FIRST_EDGE)
                BuildWall(a, b, building.Height, vertex, index);
            if (mask & SECOND_EDGE)
                BuildWall(b, c, building.Height, vertex, index);
            if (mask & THIRD_EDGE)
                BuildWall(c, a, building.Height, vertex, index);
        }
    }
}

void GenerateStructureMeshJob::BuildWall(Vector3 p, Vector3 q, float height, size_t& vertex, size_t& index)
{
    const size_t k = vertex;
    Mesh.Vertices[k] = p - UP * height;
    Mesh.Vertices[k + 1] = q - UP * height;
    Mesh.Vertices[k + 2] = p;
    Mesh.Vertices[k + 3] = q;
    // With p at the origin and q at (1, 0, 0) this is (0, 0, -1), the side that both triangles
    // below face as well.
    const Vector3 normal = Cross(UP, q - p).Normalized();
    for (size_t i = 0; i < 4; ++i)
        Mesh.Normals[k + i] = normal;
    const auto v = int32_t(k);
    for (const int32_t corner : {v + 2, v + 1, v, v + 2, v + 3, v + 1})
        Mesh.Indices[index++] = corner;
    vertex += 4;
}

void GenerateStructureMeshJob::Dispose()
{
    Mesh.Dispose();
    StructureData.Dispose();
    ExteriorEdges.Dispose();
}

} // namespace Tavro

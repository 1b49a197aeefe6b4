/*
 * Sizes the arrays that a worker fills, copies them into an engine mesh and frees them.
 */
#include "map/meshes/NativeMeshData.h"

#include "engine/graphics/Mesh.h"

namespace Tavro {

// Normals and UVs run parallel to Vertices and share its count. When the options leave the memory
// uninitialised, all four arrays must be filled before ToMesh reads them.
NativeMeshData::NativeMeshData(size_t vertexCount, size_t indexCount, Engine::Allocator allocator,
                               Engine::NativeArrayOptions options)
    : Vertices(vertexCount, allocator, options)
    , Indices(indexCount, allocator, options)
    , Normals(vertexCount, allocator, options)
    , UVs(vertexCount, allocator, options)
{
}

std::unique_ptr<Engine::Mesh> NativeMeshData::ToMesh(std::string name) const
{
    // The arrays are only copied, so Dispose is still due afterwards.
    auto mesh = std::make_unique<Engine::Mesh>();
    mesh->SetName(std::move(name));
    mesh->vertices.assign(Vertices.AsSpan().begin(), Vertices.AsSpan().end());
    mesh->normals.assign(Normals.AsSpan().begin(), Normals.AsSpan().end());
    mesh->uv.assign(UVs.AsSpan().begin(), UVs.AsSpan().end());
    mesh->triangles.assign(Indices.AsSpan().begin(), Indices.AsSpan().end());
    return mesh;
}

void NativeMeshData::Dispose()
{
    Vertices.Dispose();
    Indices.Dispose();
    Normals.Dispose();
    UVs.Dispose();
}

} // namespace Tavro

#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Jobs.h"

#include <memory>
#include <string>

namespace Engine {
class Mesh;
}

namespace Tavro {

/// A mesh's four lists as native arrays, which one worker job fills.
struct NativeMeshData {
    NativeMeshData() = default;
    NativeMeshData(size_t vertexCount, size_t indexCount, Engine::Allocator allocator,
                   Engine::NativeArrayOptions options);

    /// Copies the lists into a new mesh of that name.
    std::unique_ptr<Engine::Mesh> ToMesh(std::string name) const;
    void Dispose();

    Engine::NativeArray<Vector3> Vertices;
    Engine::NativeArray<int32_t> Indices;
    Engine::NativeArray<Vector3> Normals;
    Engine::NativeArray<Vector2> UVs;
};

/// A worker job that yields a mesh.
class IMapTileJob {
public:
    virtual ~IMapTileJob() = default;
    virtual void Execute() = 0;
    virtual const NativeMeshData& MeshData() const = 0;
    virtual void Dispose() = 0;
};

} // namespace Tavro

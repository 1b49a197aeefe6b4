#pragma once

#include "engine/scene/Component.h"
#include "foundation/tarrow/scene/PrefabPool.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Mesh;
class MeshCollider;
class MeshRenderer;
} // namespace Engine

namespace Veltrix::Platform::Maps {
class MapTile;
}

namespace Tavro {

/// One streamed tile in the scene, pooled: scaled to its tile, so that features lie from 0 to 1 on x and z, and
/// holding the meshes that the builders hand it by their ids.
class MapTile final : public Component, public Tarrow::IPoolable {
public:
    /// Receives the mesh of the builder whose id it names; several targets may name one id. A target with a
    /// collider gives the mesh to it as well, so that what stands on the ground can be met by rays.
    struct MeshTarget {
        static void Describe(TypeBuilder<MeshTarget>& type);

        std::string ID;
        Ref<Engine::MeshRenderer> Filter;
        Ref<Engine::MeshCollider> Collider;
    };

    static void Describe(TypeBuilder<MapTile>& type);

    void SetMesh(const std::string& id, std::unique_ptr<Engine::Mesh> mesh);
    void SetData(std::shared_ptr<Veltrix::Platform::Maps::MapTile> tileData);
    void OnPoolInstantiate() override {}
    void OnPoolDestroy() override;

    /// None while idle in the pool.
    const std::shared_ptr<Veltrix::Platform::Maps::MapTile>& TileData() const { return m_tileData; }
    uint64_t ID() const { return m_id; }
    /// The mesh last set for that id, if any.
    const Engine::Mesh* MeshOf(const std::string& id) const;

private:
    std::vector<MeshTarget> m_meshTargets;
    std::shared_ptr<Veltrix::Platform::Maps::MapTile> m_tileData;
    uint64_t m_id = 0;
    std::map<std::string, std::unique_ptr<Engine::Mesh>, std::less<>> m_meshes;
};

} // namespace Tavro

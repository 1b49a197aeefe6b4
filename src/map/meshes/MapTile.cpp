/*
 * Shows builders' meshes on a pooled scene object and owns them while renderers and colliders
 * point at them. SetData gives the object its tile, SetMesh swaps the mesh of one id, and
 * OnPoolDestroy hides the targets and lets the tile data go. The meshes stay in m_meshes through
 * the pool until SetMesh replaces them.
 */
#include "map/meshes/MapTile.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/tiles/pipeline/MapTile.h"

namespace Tavro {

void MapTile::MeshTarget::Describe(TypeBuilder<MeshTarget>& type)
{
    type.Field<&MeshTarget::ID>("id").Field<&MeshTarget::Filter>("filter").Field<&MeshTarget::Collider>("collider",
                                                                                                        Optional);
}

void MapTile::Describe(TypeBuilder<MapTile>& type)
{
    type.Field<&MapTile::m_meshTargets>();
}

void MapTile::SetMesh(const std::string& id, std::unique_ptr<Engine::Mesh> mesh)
{
    // Makes an empty entry for a new id, so a mesh that no target names is kept too, and MeshOf
    // finds it.
    std::unique_ptr<Engine::Mesh>& kept = m_meshes[id];
    for (const MeshTarget& target : m_meshTargets) {
        if (target.ID != id || !target.Filter)
            continue;
        target.Filter->mesh = mesh.get();
        target.Filter->GetSceneObject().SetActive(true);
        if (target.Collider) {
            target.Collider->sharedMesh = mesh.get();
            target.Collider->GetSceneObject().SetActive(true);
        }
    }
    // The old mesh goes only once no target shows it.
    kept = std::move(mesh);
}

const Engine::Mesh* MapTile::MeshOf(const std::string& id) const
{
    const auto found = m_meshes.find(id);
    return found == m_meshes.end() ? nullptr : found->second.get();
}

void MapTile::SetData(std::shared_ptr<Veltrix::Platform::Maps::MapTile> tileData)
{
    // Read before the move below empties tileData.
    m_id = tileData ? tileData->Id() : 0;
    m_tileData = std::move(tileData);
}

void MapTile::OnPoolDestroy()
{
    for (const MeshTarget& target : m_meshTargets) {
        if (target.Filter)
            target.Filter->GetSceneObject().SetActive(false);
        if (target.Collider)
            target.Collider->GetSceneObject().SetActive(false);
    }
    // m_id keeps its old value, so the missing data is what marks the object as idle.
    m_tileData.reset();
}

} // namespace Tavro

/*
 * Merges a tile's area features of the chosen kinds and layer into one mesh and hands it to the
 * tile under this builder's ID. The member vectors are scratch space, filled and emptied within
 * one call, so calls must not overlap.
 */
#include "map/meshes/GeneralAreaBuilder.h"

#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/meshes/MapTile.h"
#include "map/tiles/pipeline/MapTile.h"

namespace Tavro {

using Veltrix::Platform::Maps::Feature::AreaFeature;

void GeneralAreaBuilder::Describe(TypeBuilder<GeneralAreaBuilder>& type)
{
    type.Field<&GeneralAreaBuilder::m_layer>().Field<&GeneralAreaBuilder::m_features>();
}

void GeneralAreaBuilder::OnTileCreated(MapTile& tile)
{
    auto mesh = std::make_unique<Mesh>();
    mesh->SetName(std::to_string(tile.ID()));
    for (const FeatureKind kind : m_features) {
        for (const AreaFeature& area : tile.TileData()->GetTileData<AreaFeature>(kind, m_layer)) {
            // Each area's indices count from zero, so they are shifted by the vertices already
            // gathered: after an area of 4 points, index 0 becomes 4.
            const auto first = static_cast<int32_t>(m_vertices.size());
            for (const Vector3& point : area.Points) {
                m_vertices.push_back(point);
                m_normals.push_back(Vector3::Up());
                m_uvs.push_back(point.XZ());
            }
            for (const int32_t index : area.Indices)
                m_indices.push_back(index + first);
        }
    }
    mesh->vertices.assign(m_vertices.begin(), m_vertices.end());
    mesh->normals.assign(m_normals.begin(), m_normals.end());
    mesh->uv.assign(m_uvs.begin(), m_uvs.end());
    mesh->triangles.assign(m_indices.begin(), m_indices.end());
    // Clearing keeps the capacity for the next tile; leftovers would end up in that tile's mesh.
    m_vertices.clear();
    m_normals.clear();
    m_uvs.clear();
    m_indices.clear();
    tile.SetMesh(ID(), std::move(mesh));
}

} // namespace Tavro

/*
 * Turns a tile's area features into scene objects under the tile root, one object with its own
 * mesh for each feature. The kinds are walked in the order listed, and a kind listed twice is
 * built twice.
 */
#include "map/tiles/kit/builders/GeneralAreaBuilder.h"

#include "engine/base/Enum.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "map/tiles/pipeline/MapTile.h"

#include <fmt/format.h>

namespace VeltrixLabs::Client {

using PlatformMaps::Feature::AreaFeature;

void GeneralAreaBuilder::Describe(TypeBuilder<GeneralAreaBuilder>& type)
{
    type.Field<&GeneralAreaBuilder::nameBase>()
        .Field<&GeneralAreaBuilder::material>()
        .Field<&GeneralAreaBuilder::features>()
        .Field<&GeneralAreaBuilder::shadowCastingMode>();
}

void GeneralAreaBuilder::OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root)
{
    for (const FeatureKind kind : features) {
        for (const AreaFeature& area : tile->GetTileData<AreaFeature>(kind, mapLayer))
            Build(area, root);
    }
}

Ref<SceneObject> GeneralAreaBuilder::Build(const AreaFeature& data, Transform& tileRoot)
{
    const Ref<SceneObject> area = SceneObject::Create(fmt::format("{0}:{1}", nameBase, EnumName(data.Kind)), &tileRoot);
    auto mesh = std::make_unique<Mesh>();
    mesh->vertices.assign(data.Points.begin(), data.Points.end());
    mesh->normals.assign(data.Points.size(), Vector3::Up());
    // The texture follows the ground position rather than the area's outline: a point at (3, 0, 7)
    // gets uv (3, 7). Larger areas thus repeat the texture instead of stretching it.
    for (const Vector3& point : data.Points)
        mesh->uv.push_back({point.x, point.z});
    // Vertices were copied in the feature's own order, so its indices can be used unchanged.
    mesh->triangles.assign(data.Indices.begin(), data.Indices.end());

    const Ref<MeshRenderer> renderer = area->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    renderer->shadows = shadowCastingMode;
    renderer->SetOwnMesh(std::move(mesh));
    return area;
}

void ParkBuilder::Describe(TypeBuilder<ParkBuilder>& type)
{
    type.NoMembers();
}

} // namespace VeltrixLabs::Client

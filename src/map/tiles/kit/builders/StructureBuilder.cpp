/*
 * Turns each building on the builder's layer into one child object of the tile, with a single mesh
 * that joins a flat roof to the outer walls. OnTileCreated hands the buildings to Build, which
 * uses the footprint as the roof, lifts the object by the clamped height and has GenerateWallMesh
 * hang walls of that same height below it. Roof and walls share one material and differ only in
 * their texture point.
 */
#include "map/tiles/kit/builders/StructureBuilder.h"

#include "engine/base/Enum.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/tiles/pipeline/MapTile.h"

#include <bit>

namespace VeltrixLabs::Client {

using PlatformMaps::Feature::BuildingFeature;
using PlatformMaps::Feature::FeatureKind;

namespace {

// Roofs and walls take their colours from two fixed points of the building material's texture.
constexpr Vector2 ROOF_UV{0.25f, 0.25f};
constexpr Vector2 WALL_UV{0.75f, 0.75f};
constexpr int32_t EDGE_BITS = StructureBuilder::BIT_0 | StructureBuilder::BIT_1 | StructureBuilder::BIT_2;

} // namespace

void StructureBuilder::Describe(TypeBuilder<StructureBuilder>& type)
{
    type.Field<&StructureBuilder::scaleRange>()
        .Field<&StructureBuilder::buildingMaterial>()
        .Field<&StructureBuilder::shadowCastingMode>();
}

void StructureBuilder::OnTileCreated(const std::shared_ptr<PlatformMaps::MapTile>& tile, Transform& root)
{
    for (const BuildingFeature& building : tile->GetTileData<BuildingFeature>(FeatureKind::ANY, mapLayer))
        Build(building, root, shadowCastingMode);
}

Ref<SceneObject> StructureBuilder::Build(const BuildingFeature& buildingData, Transform& tileRoot,
                                         ShadowMode shadowMode) const
{
    const Ref<SceneObject> building = SceneObject::Create("Building:" + EnumName(buildingData.Kind), &tileRoot);
    // One clamped height both lifts the object and sizes the walls, so the wall feet land on y = 0
    // of the tile. With the default range of 0 to 1, a height of 2.5 becomes 1.
    const float height = scaleRange.Clamp(buildingData.Height);
    // The footprint lies at y = 0, and so becomes the roof.
    building->GetTransform().SetLocalPosition(Vector3::Up() * height);

    Mesh roof;
    roof.vertices.assign(buildingData.Points.begin(), buildingData.Points.end());
    roof.uv.assign(roof.vertices.size(), ROOF_UV);
    roof.normals.assign(roof.vertices.size(), Vector3::Up());
    roof.triangles.assign(buildingData.Indices.begin(), buildingData.Indices.end());

    auto combined = std::make_unique<Mesh>();
    combined->Append(roof);
    combined->Append(*GenerateWallMesh(buildingData.Points, buildingData.ExteriorEdges, height));

    const Ref<MeshRenderer> renderer = building->AddComponent<MeshRenderer>();
    renderer->shadows = shadowMode;
    renderer->SetSharedMaterial(buildingMaterial);
    renderer->SetOwnMesh(std::move(combined));
    return building;
}

std::unique_ptr<Mesh> StructureBuilder::GenerateWallMesh(std::span<const Vector3> verts,
                                                         std::span<const int32_t> exteriorEdges, float height)
{
    size_t walls = 0;
    // A mask of 5 holds bits 1 and 4, which makes two walls: 8 vertices and 12 indices.
    for (const int32_t edges : exteriorEdges)
        walls += size_t(std::popcount(uint32_t(edges & EDGE_BITS)));

    auto mesh = std::make_unique<Mesh>();
    mesh->vertices.reserve(4 * walls);
    mesh->normals.reserve(4 * walls);
    mesh->triangles.reserve(6 * walls);
    const Vector3 heightOffset = Vector3::Up() * height;
    const auto addWall = [&](Vector3 p, Vector3 q) {
        const int i = int(mesh->vertices.size());
        // Walls share no corners, so that each keeps its own flat normal.
        mesh->vertices.insert(mesh->vertices.end(), {p - heightOffset, q - heightOffset, p, q});
        // An edge from (0, 0, 0) to (1, 0, 0) gets the normal (0, 0, -1). Both triangles below are
        // wound to face the same way, so swapping p and q would turn the wall around.
        mesh->normals.insert(mesh->normals.end(), 4, Cross(Vector3::Up(), q - p).Normalized());
        mesh->triangles.insert(mesh->triangles.end(), {i + 2, i + 1, i, i + 2, i + 3, i + 1});
    };
    for (size_t j = 0; j < exteriorEdges.size(); ++j) {
        const int32_t edges = exteriorEdges[j];
        if (edges == 0)
            continue;
        // Reads the points in threes, not through the indices: triangle 2 uses points 6, 7 and 8,
        // so `verts` needs three points for each mask.
        const Vector3 a = verts[3 * j], b = verts[3 * j + 1], c = verts[3 * j + 2];
        if (edges & BIT_0)
            addWall(a, b);
        if (edges & BIT_1)
            addWall(b, c);
        if (edges & BIT_2)
            addWall(c, a);
    }
    mesh->uv.assign(mesh->vertices.size(), WALL_UV);
    return mesh;
}

} // namespace VeltrixLabs::Client

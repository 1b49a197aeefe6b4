/*
 * Gives renderers their world bounds and manages which materials they share or own. `materials`
 * refers to both kinds, while `m_ownMaterials` holds the copies made for this renderer alone.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Mesh.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& type)
{
    type.Field<&Renderer::m_authoredMaterial>("material", Optional)
        .Field<&Renderer::materials>()
        .Field<&Renderer::color>()
        .Field<&Renderer::shadows>()
        .Field<&Renderer::sortingOrder>()
        .AfterLoad(&Renderer::FinishLoad);
}

Renderer::~Renderer() = default;

Bounds Renderer::WorldBounds()
{
    // The renderer's own transform stands in for a viewer, as none is known here.
    const Mesh* mesh = Geometry(GetTransform());
    const Bounds local = mesh ? mesh->CalculateBounds() : Bounds();
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    Bounds world{toWorld.MultiplyPoint(local.center), {}};
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        const Vector3 edge = toWorld.MultiplyVector(Scale(axis, local.size));
        // Summing the absolute edges encloses the turned box: a unit cube turned 45° about y
        // becomes about 1.41 wide in x and z.
        world.size += Max(edge, -edge);
    }
    return world;
}

void Renderer::SetSharedMaterial(Ref<Material> material)
{
    if (materials.empty())
        materials.emplace_back();
    materials.front() = std::move(material);
}

Ref<Material> Renderer::OwnMaterial(int index)
{
    if (materials.empty())
        materials.emplace_back();
    Ref<Material>& material = At(materials, index);
    // A material that is already an own copy is returned as it is, so repeated calls make no more
    // copies. An empty place gets a default material.
    if (std::ranges::none_of(m_ownMaterials, [&](const auto& own) { return material == own.get(); }))
        material = m_ownMaterials.emplace_back(std::make_unique<Material>(material ? *material : Material())).get();
    return material;
}

void Renderer::FinishLoad()
{
    // A single loaded material becomes the first of `materials`, replacing one listed there.
    if (m_authoredMaterial)
        SetSharedMaterial(std::exchange(m_authoredMaterial, nullptr));
}

} // namespace Engine

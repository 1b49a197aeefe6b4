/*
 * Shows its `mesh` if there is one, or else the shared mesh of its primitive, and gives null when
 * it has neither.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Field<&MeshRenderer::mesh>(Optional).Field<&MeshRenderer::primitive>();
}

const Mesh* MeshRenderer::Geometry(const Transform&)
{
    return mesh || primitive == Primitive::None ? mesh.Get() : Mesh::Shared(primitive).Get();
}

void MeshRenderer::SetOwnMesh(std::unique_ptr<Mesh> built)
{
    // Replacing the owner destroys the previous own mesh, so `mesh` is pointed at the new one
    // straight after.
    m_ownMesh = std::move(built);
    mesh = m_ownMesh.get();
}

} // namespace Engine

#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// Holds a mesh and shows it at its object's place.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    const Mesh* Geometry(const Transform& viewer) override;
    /// Takes a mesh that was built for this renderer alone, and ends with it.
    void SetOwnMesh(std::unique_ptr<Mesh> built);

    Ref<Mesh> mesh;
    Primitive primitive = Primitive::None; ///< Shown while there is no mesh.

private:
    std::unique_ptr<Mesh> m_ownMesh;
};

} // namespace Engine

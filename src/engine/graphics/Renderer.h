#pragma once

#include "engine/graphics/Material.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

class Mesh;

enum class ShadowMode { Off, On, TwoSided, ShadowsOnly };

/// Something that cameras see.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    ~Renderer() override;

    /// What to draw now, in the object's space; null for nothing. Flat things turn to face the viewer.
    virtual const Mesh* Geometry(const Transform& viewer) = 0;
    /// In world space.
    Bounds WorldBounds();

    /// The first of `materials`, which other renderers may share.
    Ref<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(Ref<Material> material);
    /// Replaces that material with a copy that only this renderer uses, and that ends with it.
    Ref<Material> OwnMaterial(int index = 0);

    std::vector<Ref<Material>> materials; ///< One for each part of the mesh; the last serves the rest.
    Color color = Color::White();         ///< Tints the materials.
    ShaderProperties overrides;
    ShadowMode shadows = ShadowMode::On;
    int sortingOrder = 0;

private:
    void FinishLoad();

    Ref<Material> m_authoredMaterial;
    std::vector<std::unique_ptr<Material>> m_ownMaterials;
};

} // namespace Engine

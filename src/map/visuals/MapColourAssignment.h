#pragma once

#include "engine/math/Color.h"
#include "engine/object/Object.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
}

namespace Tavro {

class MapVisuals;

/// A shader value that goes to materials, and to the shaders' globals if it says so.
class IMapColorBindable {
public:
    virtual ~IMapColorBindable() = default;
    virtual IMapColorBindable& To(const Ref<Material>& material) = 0;
    virtual IMapColorBindable& ToShaderGlobal(bool useShaderGlobalSet) = 0;
    virtual void Apply() = 0;
};

/// One shader property and the function that reads its current value.
class MapColorBinding final : public IMapColorBindable {
public:
    enum class ValueType { Color, Float };
    static constexpr ValueType ColorType = ValueType::Color;
    static constexpr ValueType FloatType = ValueType::Float;

    MapColorBinding(std::string property, std::function<Color()> setter);
    MapColorBinding(std::string property, std::function<float()> setter);

    /// A material already in the list is not added again.
    MapColorBinding& To(const Ref<Material>& material) override;
    MapColorBinding& ToShaderGlobal(bool useShaderGlobalSet) override;
    void Apply() override;

    const std::string& Property() const { return m_propertyHash; }
    ValueType Type() const { return m_type; }
    std::span<const Ref<Material>> Materials() const { return m_materials; }

private:
    std::string m_propertyHash; ///< Properties go by their names here.
    ValueType m_type;
    std::function<Color()> m_colorSetter;
    std::function<float()> m_floatSetter;
    std::vector<Ref<Material>> m_materials;
    bool m_useShaderGlobalSet = false;
};

namespace MapColourAssignmentBindableExtensions {
void To(std::span<IMapColorBindable* const> bindables, const Ref<Material>& material);
void ToShaderGlobal(std::span<IMapColorBindable* const> bindables);
} // namespace MapColourAssignmentBindableExtensions

/// Binds each value of the map's visuals to its shader property: per surface material, or as a global for the
/// region cells, their borders and the avatar's glow.
class MapColourAssignment final : public Component {
public:
    static void Describe(TypeBuilder<MapColourAssignment>& type);

    MapColorBinding& AddBinding(std::string property, std::function<Color()> setter);
    MapColorBinding& AddBinding(std::string property, std::function<float()> setter);
    void UpdateColours();
    std::span<const std::unique_ptr<MapColorBinding>> Bindings() const { return m_bindings; }

private:
    void OnAwake() override;
    void OnStart() override { UpdateColours(); }
    void BindSurfaces();
    void BindGlobals();

    Ref<MapVisuals> m_mapVisuals;
    Ref<Material> m_ground;
    Ref<Material> m_park;
    Ref<Material> m_water;
    Ref<Material> m_roads;
    Ref<Material> m_roadEdges;
    Ref<Material> m_buildings;
    std::vector<std::unique_ptr<MapColorBinding>> m_bindings;
};

/// Lets an animation drive the distances of the map's visuals: it copies its values into them every frame.
class MapColourAnimator final : public Component {
public:
    static void Describe(TypeBuilder<MapColourAnimator>& type);

private:
    void OnStart() override { CopyIntoVisuals(); }
    void OnUpdate() override { CopyIntoVisuals(); }
    void CopyIntoVisuals();

    Ref<MapVisuals> m_colorManager;
    float m_buildingHeightDistance = 0.11f;
    float m_buildingDistanceHeight = 0.19f;
    float m_groundVisibilityDistance = 80;
    float m_groundVisibilityFalloff = 4;
    float m_waterVisibilityDistance = 80;
    float m_waterVisibilityFalloff = 2;
    float m_parkVisibilityDistance = 80;
    float m_parkVisibilityFalloff = 2;
    float m_roadsVisibilityDistance = 100;
    float m_roadsVisibilityFalloff = 2;
    float m_roadEdgesVisibilityDistance = 100;
    float m_roadEdgesVisibilityFalloff = 2;
    float m_buildingsVisibilityDistance = 120;
    float m_buildingsVisibilityFalloff = 3;
    float m_voronoiVisibilityDistance = 75;
    float m_voronoiVisibilityFalloff = 4;
};

} // namespace Tavro

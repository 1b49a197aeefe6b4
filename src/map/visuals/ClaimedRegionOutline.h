#pragma once

#include "engine/graphics/Material.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace Engine {
class Camera;
}

namespace Tavro {

class ClaimedRegionOutline;

/// Draws the claimed-region outline: a full-screen pass of its shader over what the camera saw, reading the regions'
/// state texture and the camera's depth.
class ClaimedRegionOutlineRenderer {
public:
    static constexpr std::string_view c_shaderName = "Tavro/Map/ClaimedRegionOutline";

    /// Finds the shader; false, with an error logged, when it is missing.
    bool Init();
    /// Writes the settings into the shader's property sheet for the next render.
    void Render(const ClaimedRegionOutline& settings);
    /// What the camera draws with the shader's first pass; empty without the shader.
    const Ref<Material>& Sheet() const { return m_sheet; }

private:
    Ref<Shader> m_shader;
    Ref<Material> m_sheet;
};

/// The settings of the effect that outlines the claimed regions, on the camera that sees the map.
class ClaimedRegionOutline final : public Component {
public:
    static void Describe(TypeBuilder<ClaimedRegionOutline>& type);

    Color OutlineColor = Color::White();
    Ref<Texture> BorderTexture;
    float BorderAnimSpeed = 0.1f;
    float BlurRemapThreshold = 0.7f;

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPreRender();

    ClaimedRegionOutlineRenderer m_renderer;
    Ref<Engine::Camera> m_camera;
    bool m_hasShader = false;
};

} // namespace Tavro

#pragma once

#include "engine/graphics/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix.h"
#include "engine/math/Rect.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Engine {

class Material;
class RenderTexture;
class Shader;
class Texture;

enum class CameraClear { SolidColor, Depth, Nothing };
/// Whether an effect reads the camera's depth; the host keeps a depth for every camera in any case.
enum class DepthTextureMode { None, Depth };

/// Looks along its object's forward axis. An enabled camera renders every frame, any camera when asked to.
/// Screen points are in pixels and viewport points from 0 to 1, both from the lower left, with z the
/// distance ahead.
class Camera final : public Component {
public:
    static constexpr std::string_view MAIN_TAG = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera whose object is tagged MAIN_TAG.
    static Ref<Camera> Main();
    /// The enabled cameras, lowest depth first.
    static std::vector<Ref<Camera>> All();
    /// For the host, which paints only when a picture is wanted: the cameras that have rendered into a texture
    /// since the last call.
    static std::vector<Ref<Camera>> TakeUnpainted();

    void Render();
    int64_t RenderCount() const { return m_renderCount; }

    /// Its part of the target texture, or else of the screen.
    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws, with this shader, only the surfaces whose own shader agrees with it on the tag; with no tag, all.
    void SetReplacementShader(Ref<Shader> shader, std::string tag);
    const Ref<Shader>& ReplacementShader() const { return m_replacementShader; }
    const std::string& ReplacementTag() const { return m_replacementTag; }

    /// What PostProcess put in place of the last rendered image, if anything.
    const Ref<Texture>& ReplacedImage() const { return m_replacedImage; }

    /// Full-screen effects, drawn in order over what the camera saw: each material with its shader's first pass.
    void AddEffect(Ref<Material> effect);
    void RemoveEffect(const Material* effect);
    const std::vector<Ref<Material>>& Effects() const { return m_effects; }

    Event<> PreRender;
    /// A handler may set the texture to show in place of what the camera saw.
    Event<Ref<Texture>&> PostProcess;

    float fieldOfView = 60; ///< Vertical.
    float nearClip = 0.3f;
    float farClip = 1000;
    bool isOrthographic = false;
    float orthographicSize = 5; ///< Half the visible height.
    std::optional<Matrix4> customProjection;
    Rect viewport{0, 0, 1, 1};
    float depth = 0;
    CameraClear clear = CameraClear::SolidColor;
    Color background{0.07f, 0.09f, 0.14f};
    LayerMask cullingMask = LayerMask::All();
    bool allowsHdr = true;
    Ref<RenderTexture> targetTexture;
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Shader> m_replacementShader;
    std::string m_replacementTag;
    Ref<Texture> m_replacedImage;
    std::vector<Ref<Material>> m_effects;
    int64_t m_renderCount = 0;
};

} // namespace Engine

#pragma once

#include "ar/session/ARCameraController.h"

namespace Tavro {

/// The vivur fight's camera: the room's picture behind the fight, drawn through a masking material that mixes in the
/// sky layer, which its own camera draws into a texture of the screen's size with the same projection.
class CombinerARCameraController final : public ARCameraController {
public:
    static void Describe(TypeBuilder<CombinerARCameraController>& type);

    const Ref<Engine::Camera>& SkyRenderingCamera() const { return m_skyRenderingCamera; }
    const Ref<Engine::Material>& MaskingMaterial() const { return m_maskingMaterial; }

protected:
    Ref<Engine::Material> PictureMaterial() const override { return m_maskingMaterial; }
    Ref<Engine::Camera> TextureCamera() const override { return m_skyRenderingCamera; }
    void OnRenderTextureChanged(Engine::RenderTexture* texture) override;
    void OnProjectionFromFeed(const Matrix4& projection) override;

private:
    Ref<Engine::Camera> m_skyRenderingCamera;
    Ref<Engine::Material> m_maskingMaterial;
};

} // namespace Tavro

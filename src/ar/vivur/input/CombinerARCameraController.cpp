/*
 * Passes the sky layer on to the masking material and gives the sky camera the projection that
 * comes with the video feed, so that both pictures can be mixed pixel by pixel.
 */
#include "ar/vivur/input/CombinerARCameraController.h"

#include "ar/vivur/input/ChromaColorManager.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombinerARCameraController::Describe(TypeBuilder<CombinerARCameraController>& type)
{
    using Self = CombinerARCameraController;
    type.Field<&Self::m_skyRenderingCamera>(Optional).Field<&Self::m_maskingMaterial>(Optional);
}

void CombinerARCameraController::OnRenderTextureChanged(Engine::RenderTexture* texture)
{
    // The masking material is optional; without one the new texture is not handed on here.
    if (m_maskingMaterial)
        m_maskingMaterial->SetTexture(ChromaColorManager::SKY_TEXTURE, Ref<Engine::Texture>(texture));
}

void CombinerARCameraController::OnProjectionFromFeed(const Matrix4& projection)
{
    // The sky layer lines up with the scene only through the same lens.
    if (m_skyRenderingCamera)
        m_skyRenderingCamera->customProjection = projection;
}

} // namespace Tavro

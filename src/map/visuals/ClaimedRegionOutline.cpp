/*
 * Feeds the outline's settings to a camera effect. Awake builds the material and subscribes to the
 * camera's pre-render event, enabling and disabling add and remove the effect, and each pre-render
 * copies the current settings into the material.
 */
#include "map/visuals/ClaimedRegionOutline.h"

#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

bool ClaimedRegionOutlineRenderer::Init()
{
    m_shader = Shader::Find(c_shaderName);
    if (!m_shader) {
        LogError("Unable to find shader '{}' for Claimed Region Outline effect", c_shaderName);
        return false;
    }
    // The sheet exists only once the shader was found, so an empty sheet tells `Render` that there
    // is nothing to fill.
    m_sheet = CreateAsset<Material>();
    m_sheet->shader = m_shader;
    return true;
}

void ClaimedRegionOutlineRenderer::Render(const ClaimedRegionOutline& settings)
{
    if (!m_sheet)
        return;
    m_sheet->SetColor("_OutlineColor", settings.OutlineColor);
    m_sheet->SetFloat("_BorderAnimSpeed", settings.BorderAnimSpeed);
    m_sheet->SetFloat("_BlurRemapThreshold", settings.BlurRemapThreshold);
    // With no texture set, the sheet keeps the one it was last given.
    if (settings.BorderTexture)
        m_sheet->SetTexture("_BorderTex", settings.BorderTexture);
}

void ClaimedRegionOutline::Describe(TypeBuilder<ClaimedRegionOutline>& type)
{
    type.Field<&ClaimedRegionOutline::OutlineColor>(Optional)
        .Field<&ClaimedRegionOutline::BorderTexture>(Optional)
        .Field<&ClaimedRegionOutline::BorderAnimSpeed>(Optional)
        .Field<&ClaimedRegionOutline::BlurRemapThreshold>(Optional);
}

void ClaimedRegionOutline::OnAwake()
{
    // The result is kept because `OnEnable` must not add an effect that has no material.
    m_hasShader = m_renderer.Init();
    m_camera = GetComponent<Engine::Camera>();
    if (m_camera)
        m_camera->PreRender += {this, &ClaimedRegionOutline::OnPreRender};
}

void ClaimedRegionOutline::OnEnable()
{
    if (!m_camera || !m_hasShader)
        return;
    m_camera->depthTextureMode = Engine::DepthTextureMode::Depth;
    m_camera->AddEffect(m_renderer.Sheet());
}

void ClaimedRegionOutline::OnDisable()
{
    if (m_camera)
        m_camera->RemoveEffect(m_renderer.Sheet().Get());
}

void ClaimedRegionOutline::OnPreRender()
{
    // Disabling doesn't end the subscription made in `OnAwake`, so the handler checks the state
    // itself.
    if (IsActiveAndEnabled())
        m_renderer.Render(*this);
}

} // namespace Tavro

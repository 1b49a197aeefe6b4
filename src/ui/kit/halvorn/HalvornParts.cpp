/*
 * Provides the small components around a 3-D view: an image for its texture, a camera, and
 * components that mark or configure objects of the scene. The camera component takes its Camera
 * from its own object, at the first request or on a reset, and keeps the reference for later
 * calls.
 */
#include "ui/kit/halvorn/HalvornParts.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"

namespace Nerin {

void HalvornImage::Describe(TypeBuilder<HalvornImage>& type)
{
    type.NoMembers();
}

void HalvornImage::Paint(Painter& painter, Rect rect)
{
    // Between two builds of the scene there is no texture, and a raw image would flash its plain colour.
    if (GetTexture())
        RawImage::Paint(painter, rect);
}

void HalvornCamera::Describe(TypeBuilder<HalvornCamera>& type)
{
    type.Field<&HalvornCamera::m_camera>(Optional);
}

const Ref<Camera>& HalvornCamera::GetCamera()
{
    // An empty result is not remembered, so a camera that is added later is found by the next
    // call.
    if (!m_camera)
        m_camera = GetComponent<Camera>();
    return m_camera;
}

void HalvornCamera::Reset()
{
    m_camera = GetComponent<Camera>();
    if (m_camera)
        m_camera->SetEnabled(false);
}

void HalvornSceneManager::Describe(TypeBuilder<HalvornSceneManager>& type)
{
    type.NoMembers();
}

void HalvornContainer::Describe(TypeBuilder<HalvornContainer>& type)
{
    type.NoMembers();
}

void HalvornLayerExclusion::Describe(TypeBuilder<HalvornLayerExclusion>& type)
{
    type.Field<&HalvornLayerExclusion::m_excludeChildren>();
}

} // namespace Nerin

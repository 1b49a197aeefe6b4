/*
 * Registers this object's camera with the shared MainCameraProxy. An ordinary camera does so in
 * OnAwake and withdraws in OnDestroy; an override uses OnEnable and OnDisable.
 */
#include "core/rendering/MainCamera.h"

#include "core/rendering/MainCameraProxy.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void MainCamera::Describe(TypeBuilder<MainCamera>& type)
{
    type.Field<&MainCamera::m_isOverride>().Inject(&MainCamera::m_proxy);
}

void MainCamera::OnAwake()
{
    m_camera = GetComponent<Camera>();
    if (!m_isOverride)
        m_proxy->Set(m_camera);
}

void MainCamera::OnEnable()
{
    if (m_isOverride)
        m_proxy->SetOverride(m_camera);
}

void MainCamera::OnDisable()
{
    // If another override has taken over since, clearing would remove that one instead.
    if (m_isOverride && IsInForce())
        m_proxy->ClearOverride();
}

void MainCamera::OnDestroy()
{
    if (!m_isOverride && IsInForce())
        m_proxy->Clear();
}

bool MainCamera::IsInForce() const
{
    return m_proxy && m_proxy->Value() == m_camera;
}

} // namespace Tavro

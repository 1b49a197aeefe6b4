/*
 * Turns the view about the vertical axis to suit the camera, on every update. A camera set in the
 * fields takes precedence over the injected one.
 */
#include "ui/world/BillboardUIView.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void BillboardUIView::Describe(TypeBuilder<BillboardUIView>& type)
{
    type.Inject(&BillboardUIView::m_mainCamera, Optional)
        .Field<&BillboardUIView::m_camera>(Optional)
        .Field<&BillboardUIView::m_rotationModifier>();
}

void BillboardUIView::OnStart()
{
    if (m_camera)
        m_mainCamera = m_camera;
}

void BillboardUIView::OnUpdate()
{
    if (!m_mainCamera)
        return;
    const Vector3 away = GetTransform().Position() - m_mainCamera->GetTransform().Position();
    // Dropping the height keeps the view upright: an offset of (0, -3, 5) becomes (0, 0, 5).
    const Quaternion q = Quaternion::LookRotation(away.WithY(0));
    const auto [x, y, z] = m_rotationModifier;
    // Scaling the parts breaks the unit length, hence Normalized. The scale is not one of angles:
    // 0.5 on y makes a 90 degree turn about 53.
    GetTransform().SetRotation(Quaternion{q.x * x, q.y * y, q.z * z, q.w}.Normalized());
}

} // namespace Tavro

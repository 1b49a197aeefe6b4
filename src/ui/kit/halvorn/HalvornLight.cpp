/*
 * Keeps one point light in the scene of the Halvorn on the same object. While enabled it listens
 * to OnUpdateTarget, so every UpdateDisplay of the view runs UpdateLight, which makes the light
 * anew if the scene's container has changed and then copies the settings to it.
 */
#include "ui/kit/halvorn/HalvornLight.h"

#include "engine/graphics/Light.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/halvorn/Halvorn.h"

namespace Nerin {

void HalvornLight::Describe(TypeBuilder<HalvornLight>& type)
{
    type.Field<&HalvornLight::m_lightPosition>()
        .Field<&HalvornLight::m_lightColor>()
        .Field<&HalvornLight::m_lightIntensity>();
}

void HalvornLight::OnEnable()
{
    if (!m_halvorn)
        m_halvorn = GetComponent<Halvorn>();
    m_halvorn->OnUpdateTarget() += {this, &HalvornLight::Refresh};
    Refresh();
}

void HalvornLight::OnDisable()
{
    if (!m_halvorn)
        return;
    m_halvorn->OnUpdateTarget() -= {this, &HalvornLight::Refresh};
    if (m_lightObject) {
        m_lightObject->SetEnabled(false);
        // Asked of the view itself, since a disabled light schedules nothing and the picture would keep it.
        m_halvorn->Render();
    }
}

void HalvornLight::UpdateLight(bool scheduleRender)
{
    // Values set while disabled stay in the fields and reach the light through OnEnable.
    if (!IsActiveAndEnabled() || !m_halvorn)
        return;
    const Ref<Transform>& container = m_halvorn->GetContainer();
    if (!container)
        return;
    // The light of a scene that was torn down in this frame is still there.
    if (!m_lightObject || m_lightObject->GetTransform().Parent() != container)
        CreateLight(*container);
    // OnDisable only switches the light off, so a kept one must be switched on again here.
    m_lightObject->SetEnabled(true);
    m_lightObject->GetTransform().SetLocalPosition(m_lightPosition);
    m_lightObject->intensity = m_lightIntensity;
    m_lightObject->color = m_lightColor;
    // Render rather than UpdateDisplay, which would raise OnUpdateTarget and lead straight back
    // here.
    if (scheduleRender)
        m_halvorn->Render();
}

void HalvornLight::CreateLight(Transform& container)
{
    m_lightObject = SceneObject::Create(std::string(Halvorn::LIGHT_NAME), container)->AddComponent<Light>();
    m_lightObject->kind = LightKind::Point;
    m_lightObject->range = Halvorn::LIGHT_RANGE;
    m_lightObject->cullingMask = LayerMask::Of(Halvorn::ObjectLayer());
    m_lightObject->bounceIntensity = 0;
}

} // namespace Nerin

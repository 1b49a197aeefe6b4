/*
 * Drives one popup from its start to its removal. The setup calls store the look, the end points
 * and the canvas size, StartAnimation opens the gate in OnUpdate, and each update then turns the
 * elapsed time into a fraction of the lifetime for Animate. Position, scale and opacity share one
 * easing curve, so they stay in step. When the lifetime is over, the whole scene object is
 * destroyed, not just this component.
 */
#include "combat/effects/popups/EffectPopupTween.h"

#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"

namespace Tavro {

namespace {

float Eased(const Tarrow::Ease& ease, float from, float to, float t)
{
    // The duration passed is 1 because t is already a fraction of the lifetime. Fading from 1 to 0
    // with an eased value of 0.25 gives 0.75.
    return from + (to - from) * ease.Evaluate(t, 1);
}

Vector3 Eased(const Tarrow::Ease& ease, Vector3 from, Vector3 to, float t)
{
    const float e = ease.Evaluate(t, 1);
    return from + (to - from) * e;
}

} // namespace

void EffectPopupTween::Describe(TypeBuilder<EffectPopupTween>& type)
{
    type.Field<&EffectPopupTween::m_textMesh>(Optional);
}

void EffectPopupTween::InitializeInfo(const Ref<Camera>& camera, const Ref<Canvas>& popupCanvas,
                                      const EffectPopupInfo& popupInfoObject,
                                      EffectPopupSetPosType effectPopupSetPosType)
{
    m_camera = camera;
    m_popupCanvas = popupCanvas;
    m_popupInfoObject = popupInfoObject;
    m_effectPopupSetPosType = effectPopupSetPosType;
    if (!m_textMesh)
        m_textMesh = GetComponent<Label>();
    m_popupRect = &RectTransform::Of(*this);
    // The canvas size is read once here, and Animate uses it for the popup's whole life.
    if (popupCanvas) {
        m_canvasRect = &RectTransform::Of(*popupCanvas);
        m_canvasWidth = m_canvasRect->Width();
        m_canvasHeight = m_canvasRect->Height();
    }
}

void EffectPopupTween::InitializePosition(Vector3 startPos, Vector3 finalPos, float shiftX, float shiftY, float speed)
{
    m_startPos = startPos;
    m_finalPos = finalPos;
    m_shiftX = shiftX;
    m_shiftY = shiftY;
    m_speed = speed;
}

void EffectPopupTween::StartAnimation()
{
    m_startAnimation = true;
    m_timer.Start();
}

void EffectPopupTween::OnUpdate()
{
    if (!m_startAnimation)
        return;
    const float lifeTime = m_popupInfoObject.LifeTime;
    const float elapsed = m_timer.Elapsed();
    // Testing for the end before dividing also covers a lifetime of zero: the popup is removed on
    // its first update and the division is never reached.
    if (elapsed >= lifeTime) {
        m_timer.Stop();
        m_startAnimation = false;
        Destroy(Ref<Object>(&GetSceneObject()));
        return;
    }
    Animate(elapsed / lifeTime);
}

void EffectPopupTween::Animate(float t)
{
    const Tarrow::Ease& ease = m_popupInfoObject.Easing;
    const Vector3 point = Eased(ease, m_startPos, m_finalPos, t);
    if (m_effectPopupSetPosType == EffectPopupSetPosType::Screen) {
        GetTransform().SetPosition(point);
    } else if (m_effectPopupSetPosType == EffectPopupSetPosType::WorldToViewport && m_camera && m_popupRect) {
        // The world point is projected anew on each update, so the popup keeps its place in the
        // world while the camera moves.
        const Vector3 viewport = m_camera->WorldToViewportPoint(point);
        // Viewport coordinates start at a corner, while the anchored position is measured from the
        // canvas centre, hence the half-size offset. On a canvas 800 wide, x = 0.75 gives 600 -
        // 400 = 200, and x = 0.5 gives 0.
        m_popupRect->SetAnchoredPosition(
            {viewport.x * m_canvasWidth - m_canvasWidth * 0.5f, viewport.y * m_canvasHeight - m_canvasHeight * 0.5f});
    }
    GetTransform().SetLocalScale(Eased(ease, m_popupInfoObject.StartScale, m_popupInfoObject.FinalScale, t));
    if (m_textMesh)
        m_textMesh->SetAlpha(Eased(ease, 1.0f, 0.0f, t));
}

} // namespace Tavro

/*
 * Sets up a floating number and hands it to a tween, which does the moving. The calls depend on
 * each other in order: SetPopupInfo() stores the text, style and position mode, PreparePosition()
 * computes the path from that style, and StartAnimation() passes both on to the tween. The object
 * is hidden while it is being prepared and shown only once the tween has its data.
 */
#include "combat/effects/popups/EffectPopup.h"

#include "combat/effects/popups/EffectPopupTween.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"

#include <cmath>

namespace Tavro {

void EffectPopup::Describe(TypeBuilder<EffectPopup>& type)
{
    type.Field<&EffectPopup::m_textMesh>(Optional);
}

Label& EffectPopup::TextMesh()
{
    // The label is taken from the field, then from this object, and is added as a last resort, so
    // the returned reference is valid even for a bare prefab.
    if (!m_textMesh)
        m_textMesh = GetComponent<Label>();
    if (!m_textMesh)
        m_textMesh = GetSceneObject().AddComponent<Label>();
    return *m_textMesh;
}

const std::string& EffectPopup::Text() const
{
    // The string is static because the method returns a reference, which has to outlive the call.
    static const std::string NONE;
    return m_textMesh ? m_textMesh->GetText() : NONE;
}

void EffectPopup::SetPopupInfo(int32_t effectValue, const EffectPopupInfo& popupInfo, const Ref<Camera>& camera,
                               EffectPopupSetPosType setPosType)
{
    // A loss already brings its minus sign from to_string, so 10 becomes "+10", -10 stays "-10"
    // and 0 stays "0".
    TextMesh().SetText(effectValue > 0 ? "+" + std::to_string(effectValue) : std::to_string(effectValue));
    StoreStyle(popupInfo, camera, setPosType);
}

void EffectPopup::SetPopupInfo(int32_t effectValue, const std::string& text, const EffectPopupInfo& popupInfo,
                               const Ref<Camera>& camera, EffectPopupSetPosType setPosType)
{
    TextMesh().SetText(text + (effectValue > 0 ? ": +" : ": ") + std::to_string(effectValue));
    StoreStyle(popupInfo, camera, setPosType);
}

void EffectPopup::StoreStyle(const EffectPopupInfo& popupInfo, const Ref<Camera>& camera,
                             EffectPopupSetPosType setPosType)
{
    // PreparePosition() reads the offsets, life time and scale from this copy, so a style set
    // later does not change a path already computed.
    m_popupInfoObject = popupInfo;
    m_effectPopupSetPosType = setPosType;
    m_camera = camera;
    TextMesh().SetMaterial(popupInfo.FontMaterial);
}

void EffectPopup::PreparePosition(const Ref<Transform>& startPosTransform, const Ref<Canvas>& popupCanvas)
{
    GetSceneObject().SetActive(false);
    m_popupCanvas = popupCanvas;
    m_startPosTransform = startPosTransform;
    m_popupCanvasRect = popupCanvas ? &RectTransform::Of(*popupCanvas) : nullptr;
    if (m_effectPopupSetPosType == EffectPopupSetPosType::WorldToScreen && m_popupCanvasRect) {
        const Vector3 canvasScale = m_popupCanvasRect->GetTransform().LossyScale();
        // Half the canvas size in world units: a width of 1920 at a scale of 0.5 gives a shift of
        // 480.
        m_shiftX = m_popupCanvasRect->Width() * canvasScale.x * 0.5f;
        m_shiftY = m_popupCanvasRect->Height() * canvasScale.y * 0.5f;
    }
    const Vector3 start = startPosTransform ? startPosTransform->Position() : Vector3{};
    m_startPos = start + m_popupInfoObject.StartPosOffset;
    m_finalPos = start + m_popupInfoObject.FinalPosOffset;
    if (popupCanvas)
        GetTransform().SetParent(&popupCanvas->GetTransform(), true);
    // Only Screen mode is placed here, flat at z 0; in the other modes the start position goes to
    // the tween through InitializePosition().
    if (m_effectPopupSetPosType == EffectPopupSetPosType::Screen)
        GetTransform().SetPosition({m_startPos.x, m_startPos.y, 0});
    // A life time of zero or less counts as 1, which keeps the division below from dividing by
    // zero.
    const float lifeTime = m_popupInfoObject.LifeTime > 0 ? m_popupInfoObject.LifeTime : 1;
    // Only the vertical distance counts: offsets from y 20 to y 120 over a life time of 2 give a
    // speed of 50.
    m_speed = std::abs(m_popupInfoObject.FinalPosOffset.y - m_popupInfoObject.StartPosOffset.y) / lifeTime;
    GetTransform().SetLocalScale(m_popupInfoObject.StartScale);
}

void EffectPopup::StartAnimation()
{
    m_ITavroTween = GetComponent<ITavroTween>();
    if (!m_ITavroTween)
        return;
    m_ITavroTween->InitializeInfo(m_camera, m_popupCanvas, m_popupInfoObject, m_effectPopupSetPosType);
    m_ITavroTween->InitializePosition(m_startPos, m_finalPos, m_shiftX, m_shiftY, m_speed);
    // The object is activated after the tween has its info and path, and before the animation
    // starts, so the popup does not show with unset positions.
    GetSceneObject().SetActive(true);
    m_ITavroTween->StartAnimation();
}

} // namespace Tavro

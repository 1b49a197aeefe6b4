#pragma once

#include "combat/api/effects/popups/EffectPopupInfo.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Canvas;
class Label;
class RectTransform;
} // namespace Engine

namespace Tavro {

class ITavroTween;

/// A number that rises and fades from a start point: how much a robot's health or energy changed.
class EffectPopup final : public Component {
public:
    static void Describe(TypeBuilder<EffectPopup>& type);

    /// Shows the value, with "+" before a gain.
    void SetPopupInfo(int32_t effectValue, const EffectPopupInfo& popupInfo, const Ref<Camera>& camera,
                      EffectPopupSetPosType setPosType);
    /// Shows the text and the value, as "Text: +10".
    void SetPopupInfo(int32_t effectValue, const std::string& text, const EffectPopupInfo& popupInfo,
                      const Ref<Camera>& camera, EffectPopupSetPosType setPosType);
    /// Hides the popup and puts it under the canvas at its start point.
    void PreparePosition(const Ref<Transform>& startPosTransform, const Ref<Canvas>& popupCanvas);
    /// Hands the popup to its tween; one without a tween stays hidden.
    void StartAnimation();

    const std::string& Text() const;

private:
    void StoreStyle(const EffectPopupInfo& popupInfo, const Ref<Camera>& camera, EffectPopupSetPosType setPosType);
    Label& TextMesh();

    Ref<Label> m_textMesh;
    Ref<ITavroTween> m_ITavroTween;
    EffectPopupInfo m_popupInfoObject;
    EffectPopupSetPosType m_effectPopupSetPosType{};
    Ref<Camera> m_camera;
    Ref<Canvas> m_popupCanvas;
    Ref<Transform> m_startPosTransform;
    Ref<RectTransform> m_popupCanvasRect;
    Vector3 m_startPos;
    Vector3 m_finalPos;
    float m_speed = 0;
    float m_shiftX = 0;
    float m_shiftY = 0;
};

} // namespace Tavro

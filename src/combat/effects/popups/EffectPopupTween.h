/*
 * Declares the steps for running a popup and the component that carries them out. A caller gives
 * the info and the position first and starts the animation last, since the updates after the start
 * read what both calls stored.
 */
#pragma once

#include "combat/api/effects/popups/EffectPopupInfo.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"

namespace Engine {
class Camera;
class Canvas;
class Label;
class RectTransform;
} // namespace Engine

namespace Tavro {

/// Moves a popup over its life.
class ITavroTween : public virtual Object {
public:
    virtual void InitializeInfo(const Ref<Camera>& camera, const Ref<Canvas>& popupCanvas,
                                const EffectPopupInfo& popupInfoObject,
                                EffectPopupSetPosType effectPopupSetPosType) = 0;
    virtual void InitializePosition(Vector3 startPos, Vector3 finalPos, float shiftX, float shiftY, float speed) = 0;
    virtual void StartAnimation() = 0;
};

/// Eases a popup from its start to its end point while it grows or shrinks and fades out, and then removes it.
class EffectPopupTween final : public Component, public ITavroTween {
public:
    static void Describe(TypeBuilder<EffectPopupTween>& type);

    void InitializeInfo(const Ref<Camera>& camera, const Ref<Canvas>& popupCanvas,
                        const EffectPopupInfo& popupInfoObject, EffectPopupSetPosType effectPopupSetPosType) override;
    void InitializePosition(Vector3 startPos, Vector3 finalPos, float shiftX, float shiftY, float speed) override;
    void StartAnimation() override;

private:
    void OnUpdate() override;
    void Animate(float t);

    // May be left unset in the scene data; InitializeInfo then looks for a label on the same
    // object, and without one the popup moves and scales but doesn't fade.
    Ref<Label> m_textMesh;
    Ref<Camera> m_camera;
    Ref<Canvas> m_popupCanvas;
    // Held by value, so the caller's info needn't outlive the setup call.
    EffectPopupInfo m_popupInfoObject;
    EffectPopupSetPosType m_effectPopupSetPosType{};
    // A screen point or a world point, depending on m_effectPopupSetPosType; the same holds for
    // the final position.
    Vector3 m_startPos;
    Vector3 m_finalPos;
    Ref<RectTransform> m_canvasRect;
    Ref<RectTransform> m_popupRect;
    float m_canvasWidth = 0;
    float m_canvasHeight = 0;
    float m_shiftX = 0;
    float m_shiftY = 0;
    float m_speed = 0;
    // Set by StartAnimation and cleared at the end of the life; while it is false, OnUpdate does
    // nothing.
    bool m_startAnimation = false;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Scaled};
};

} // namespace Tavro

#pragma once

#include "combat/api/effects/popups/EffectPopupInfo.h"
#include "di/Installer.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

namespace Tavro {

class EffectPopup;

/// Makes the popups of a scene: each in its type's style, on the popup canvas, from a start point.
class EffectPopupController final : public Component {
public:
    static void Describe(TypeBuilder<EffectPopupController>& type);

    /// At the current start point. The text is not shown.
    Ref<EffectPopup> CreatePopup(int32_t effectValue, EffectPopupType popupType, EffectPopupSetPosType setPosType,
                                 const std::string& text = {});
    /// Over the opponent's side for an NPC, else over the player's.
    Ref<EffectPopup> CreatePopup(int32_t effectValue, bool isNPC, EffectPopupType popupType,
                                 EffectPopupSetPosType setPosType, const std::string& text = {});
    void SetStartPosTransform(const EffectPopupStartPosTransform& startPosTransform)
    {
        m_startPosTransform = startPosTransform;
    }

private:
    void OnAwake() override;
    Ref<EffectPopup> Create(int32_t effectValue, EffectPopupType popupType, EffectPopupSetPosType setPosType,
                            const Ref<Transform>& start);

    Ref<Camera> m_camera;
    Ref<Canvas> m_canvas;
    Ref<EffectPopup> m_popupPrefab;
    std::vector<EffectPopupInfo> m_effectPopupInfoList;
    Ref<Transform> m_allyRootTransform;
    Ref<Transform> m_opponentRootTransform;
    std::map<EffectPopupType, EffectPopupInfo> m_effectPopupInfoDict;
    Ref<RectTransform> m_canvasRect;
    EffectPopupStartPosTransform m_startPosTransform;
};

/// Binds the scene's popup controller, and the map's heal popups where they stand with it.
class EffectPopupControllerInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<EffectPopupControllerInstaller>& type);
    void InstallBindings(Container& container) override;
};

} // namespace Tavro

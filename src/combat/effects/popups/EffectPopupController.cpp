/*
 * Creates popups from a prefab and binds the scene's controller for injection. OnAwake() turns the
 * authored style list into a lookup by type, and both CreatePopup() overloads pick a start
 * transform and pass it to Create(), which runs the popup through its setup, positioning and
 * animation. The installer searches the scene for a controller, so the one that is injected is the
 * one placed there.
 */
#include "combat/effects/popups/EffectPopupController.h"

#include "combat/effects/popups/EffectPopup.h"
#include "combat/effects/popups/EffectPopupController_Map.h"
#include "di/Container.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tavro {

namespace {

// Far from the scene's contents, so that a new popup is out of sight until PreparePosition() hides
// it.
constexpr Vector3 OFF_SCREEN{-1000, -1000, -1000};

} // namespace

void EffectPopupController::Describe(TypeBuilder<EffectPopupController>& type)
{
    type.Field<&EffectPopupController::m_canvas>()
        .Field<&EffectPopupController::m_popupPrefab>()
        .Field<&EffectPopupController::m_effectPopupInfoList>()
        .Field<&EffectPopupController::m_allyRootTransform>(Optional)
        .Field<&EffectPopupController::m_opponentRootTransform>(Optional)
        .Inject(&EffectPopupController::m_camera, Optional);
}

void EffectPopupController::OnAwake()
{
    m_effectPopupInfoDict.clear();
    for (const EffectPopupInfo& info : m_effectPopupInfoList)
        m_effectPopupInfoDict.try_emplace(info.PopupType, info);
    m_canvasRect = m_canvas ? &RectTransform::Of(*m_canvas) : nullptr;
}

Ref<EffectPopup> EffectPopupController::CreatePopup(int32_t effectValue, EffectPopupType popupType,
                                                    EffectPopupSetPosType setPosType, const std::string&)
{
    // Uses the transform last given to SetStartPosTransform(); while that is null, the popup's
    // offsets count from the world origin.
    return Create(effectValue, popupType, setPosType, m_startPosTransform.StartPositionTransform);
}

Ref<EffectPopup> EffectPopupController::CreatePopup(int32_t effectValue, bool isNPC, EffectPopupType popupType,
                                                    EffectPopupSetPosType setPosType, const std::string&)
{
    return Create(effectValue, popupType, setPosType, isNPC ? m_opponentRootTransform : m_allyRootTransform);
}

Ref<EffectPopup> EffectPopupController::Create(int32_t effectValue, EffectPopupType popupType,
                                               EffectPopupSetPosType setPosType, const Ref<Transform>& start)
{
    // The lookup is filled in OnAwake(), so a call before that finds no style. Callers have to
    // expect null for a type without a style or a missing prefab.
    const auto style = m_effectPopupInfoDict.find(popupType);
    if (style == m_effectPopupInfoDict.end() || !m_popupPrefab)
        return nullptr;
    const Ref<EffectPopup> popup =
        Engine::Instantiate(m_popupPrefab, Placement{.position = OFF_SCREEN, .rotation = Quaternion::Identity()});
    // The order matters: PreparePosition() computes the path from the style and mode stored here,
    // and StartAnimation() hands on that path.
    popup->SetPopupInfo(effectValue, style->second, m_camera, setPosType);
    popup->PreparePosition(start, m_canvas);
    popup->StartAnimation();
    return popup;
}

void EffectPopupControllerInstaller::Describe(TypeBuilder<EffectPopupControllerInstaller>& type)
{
    type.NoMembers();
}

void EffectPopupControllerInstaller::InstallBindings(Container& container)
{
    // The scene's roots are searched directly, because the controller may stand anywhere in the
    // scene and not just below this installer.
    for (const Ref<SceneObject>& root : GetSceneObject().GetScene().Roots()) {
        if (const auto controller = root->GetComponentInChildren<EffectPopupController>(true)) {
            container.BindInstance(controller);
            // The map's screens show their heals through the controller's companion beside it.
            if (const auto map = controller->GetComponentInChildren<EffectPopupController_Map>(true))
                container.BindInstance(map).As<EffectPopupController_Map, IEffectPopupController_Map>();
            // The search ends with the first controller found, so at most one is bound; a scene
            // without one gets no binding.
            return;
        }
    }
}

} // namespace Tavro

/*
 * Polls the first touch once per frame and times the press to tell a tap from a hold. DoInput
 * turns the last touch position into a ray and raises the chosen event with what it hits. Taps
 * come back to this class through its own ClickHandler, which is joined while the component is
 * enabled, and go on to the clickable component of the hit collider.
 */
#include "ar/vivur/input/CombinerInputManager.h"

#include "ar/sdk/PlatformAgnosticInput.h"
#include "ar/vivur/CombinerSceneCamera.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <limits>

namespace Tavro {

using namespace Veltrix::Ormek;

void CombinerInputManager::Describe(TypeBuilder<CombinerInputManager>& type)
{
    using Self = CombinerInputManager;
    type.Field<&Self::m_inputCamera>(Optional).Field<&Self::m_layerMask>(Optional).Field<&Self::m_holdTimeMs>(Optional);
}

void CombinerInputManager::OnAwake()
{
    m_holdTimer.Stop();
}

void CombinerInputManager::OnEnable()
{
    ClickHandler += {this, &CombinerInputManager::OnHandleGenericClickable};
}

void CombinerInputManager::OnDisable()
{
    ClickHandler -= {this, &CombinerInputManager::OnHandleGenericClickable};
}

void CombinerInputManager::OnUpdate()
{
    if (!m_inputCamera) {
        Engine::LogWarning("No input camera set.");
        return;
    }
    if (m_layerMask.bits == 0) {
        Engine::LogWarning("Layer mask is not set.");
        return;
    }
    if (PlatformAgnosticInput::TouchCount() > 0) {
        // Further fingers are ignored. The position is stored because the release is noticed only
        // once there is no touch left to ask.
        const Touch touch = PlatformAgnosticInput::GetTouch(0);
        m_currentTouchPosition = touch.position;
        if (touch.phase == TouchPhase::Began)
            m_holdTimer.Start();
    } else if (m_holdTimer.IsTiming()) {
        // The press has just ended.
        DoInput(m_holdTimer.HasElapsed(m_holdTimeMs) ? HoldEndHandler : ClickHandler);
        // The timer is stopped after the choice above, which still needs the elapsed time. With a
        // hold time of 0.5, a release at 0.3 is a tap and one at 0.7 ends a hold.
        m_holdTimer.Stop();
        m_isHolding = false;
    }
    if (m_holdTimer.IsTiming() && m_holdTimer.HasElapsed(m_holdTimeMs)) {
        if (!m_isHolding) {
            // Set before the event, so listeners already see IsHolding as true; it also stays true
            // while the end event runs.
            m_isHolding = true;
            DoInput(HoldBeginHandler);
        } else {
            DoInput(UpdateHoldHandler);
        }
    }
}

void CombinerInputManager::DoInput(RaycastInputDelegate& inputDelegate)
{
    const Ref<Engine::Camera>& camera = m_inputCamera->Camera();
    if (!camera)
        return;
    std::array<Engine::RaycastHit, 1> hits;
    const Ray ray = camera->ScreenPointToRay(m_currentTouchPosition);
    // A ray that meets nothing raises no event, whichever one was passed, while the hold state in
    // OnUpdate moves on regardless.
    if (Engine::Physics::RaycastNonAlloc(ray, hits, std::numeric_limits<float>::infinity(), m_layerMask) > 0)
        inputDelegate(m_currentTouchPosition, hits[0]);
}

void CombinerInputManager::OnHandleGenericClickable(Vector2 position, const Engine::RaycastHit& hit)
{
    if (!hit.collider)
        return;
    if (const Ref<CombinerClickable> clickable = hit.collider->GetComponent<CombinerClickable>())
        clickable->OnClick({position.x, position.y, 0});
}

void PlaceholderCameraInput::Describe(TypeBuilder<PlaceholderCameraInput>& type)
{
    type.NoMembers();
}

void PlaceholderCameraInput::OnAwake()
{
    Engine::Destroy(Ref<Object>(this));
}

} // namespace Tavro

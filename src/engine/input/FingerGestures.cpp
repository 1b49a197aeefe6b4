/*
 * Follows touches from frame to frame and reports them to handlers. Each update matches touches to
 * remembered fingers by id, selects under new ones, then sends events. A finger brings down and
 * held in its first frame, held in later ones, and up when it lifts, followed by a tap if it
 * qualifies. Disabling the component forgets the fingers without sending an up.
 */
#include "engine/input/FingerGestures.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

Vector3 Finger::GetStartWorldPosition(float distance, const Camera& camera) const
{
    return camera.ScreenToWorldPoint({startScreenPosition.x, startScreenPosition.y, distance});
}

Vector3 Finger::GetWorldPosition(float distance, const Camera& camera) const
{
    return camera.ScreenToWorldPoint({screenPosition.x, screenPosition.y, distance});
}

void Selectable::Describe(TypeBuilder<Selectable>& type)
{
    type.NoMembers();
}

void Selectable::SetSelected(bool isSelected)
{
    m_isSelected = isSelected;
}

void FingerGestures::Describe(TypeBuilder<FingerGestures>& type)
{
    type.Field<&FingerGestures::m_handlers>()
        .Field<&FingerGestures::m_camera>(Optional)
        .Field<&FingerGestures::m_selectableLayers>()
        .Field<&FingerGestures::m_tapSeconds>()
        .Field<&FingerGestures::m_tapPixels>();
}

void FingerGestures::OnUpdate()
{
    const float elapsed = Time::UnscaledDeltaTime();
    for (const Touch& touch : Input::Touches()) {
        auto known = std::ranges::find(m_fingers, touch.fingerId, &Finger::index);
        if (known == m_fingers.end()) {
            // A touch first seen as it ends, for instance after the component was disabled
            // meanwhile, is skipped, so no up comes without a down.
            if (touch.IsOver())
                continue;
            known = m_fingers.insert(m_fingers.end(), Finger{.index = touch.fingerId,
                                                             .startScreenPosition = touch.position,
                                                             .lastScreenPosition = touch.position,
                                                             .screenPosition = touch.position});
            SelectUnder(touch.position);
            Notify(&IFingerHandler::OnFingerDown, *known);
        } else {
            known->age += elapsed;
            known->lastScreenPosition = known->screenPosition;
            known->screenPosition = touch.position;
        }
        // A copy, because the finger leaves the list before OnFingerUp and OnTap are sent.
        const Finger finger = *known;
        if (!touch.IsOver()) {
            Notify(&IFingerHandler::OnFingerHeld, finger);
            continue;
        }
        m_fingers.erase(known);
        Notify(&IFingerHandler::OnFingerUp, finger);
        // Both limits are inclusive, and only the start and end points count, not the way between.
        // With the defaults, lifting after 0.2 seconds but 30 pixels away is no tap.
        const bool isTap =
            finger.age <= m_tapSeconds && (finger.screenPosition - finger.startScreenPosition).Length() <= m_tapPixels;
        // A cancelled touch still gets its up, but never a tap.
        if (isTap && touch.phase == TouchPhase::Ended)
            Notify(&IFingerHandler::OnTap, finger);
    }
}

void FingerGestures::SelectUnder(Vector2 screenPosition) const
{
    const Ref<Camera> camera = m_camera ? m_camera : Camera::Main();
    RaycastHit hit;
    const bool isHit = camera
                       && Physics::RaycastNonAlloc(camera->ScreenPointToRay(screenPosition), {&hit, 1}, camera->farClip,
                                                   m_selectableLayers, TriggerInteraction::Ignore)
                              > 0;
    // The collider may sit on a child of the selectable object. With no camera, no hit or no
    // Selectable above the collider, the choice is null and the loop deselects everything.
    const Ref<Selectable> chosen = isHit ? hit.collider->GetComponentInParent<Selectable>() : nullptr;
    for (const Ref<Selectable>& selectable : Scenes::FindComponents<Selectable>())
        selectable->SetSelected(selectable == chosen);
}

void FingerGestures::Notify(void (IFingerHandler::*event)(const Finger&), const Finger& finger) const
{
    // Walks a copy, so the list may change while a handler runs. Empty entries are skipped.
    for (const Ref<IFingerHandler>& handler : std::vector(m_handlers)) {
        if (handler)
            (handler.Get()->*event)(finger);
    }
}

} // namespace Engine

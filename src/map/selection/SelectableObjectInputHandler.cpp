/*
 * Turns a short single tap into a selection among the objects under it. OnUpdate times the press,
 * then a wait in which a second tap can cancel; once the wait is over, TriggerSelection casts a
 * ray from the camera. The hits become candidates, which are ordered by the place of their type in
 * m_selectableTypes, thinned out by distance and tried in turn. m_selectedObjects carries them
 * through these steps, so it has to be filled and sorted before SelectFirst walks it, and emptied
 * before the next tap.
 */
#include "map/selection/SelectableObjectInputHandler.h"

#include "core/api/input/InputUtility.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "map/regions/geodes/MapRegionGeodesManager.h"
#include "ui/api/util/UIUtility.h"

#include <algorithm>
#include <limits>

namespace Tavro {

void SelectableObjectInputHandler::Describe(TypeBuilder<SelectableObjectInputHandler>& type)
{
    type.Field<&SelectableObjectInputHandler::m_maxTapHoldTimeInSeconds>(Optional)
        .Field<&SelectableObjectInputHandler::m_doubleTapCheckDelayTimeInSeconds>(Optional)
        .Field<&SelectableObjectInputHandler::m_selectableLayers>(Optional)
        .Field<&SelectableObjectInputHandler::m_maxRaycastHitCount>(Optional)
        .Field<&SelectableObjectInputHandler::m_maxRaycastDistance>(Optional)
        .Field<&SelectableObjectInputHandler::m_maxPriorityFilterDistance>(Optional)
        .Field<&SelectableObjectInputHandler::m_minPriorityFilterDistance>(Optional)
        .Field<&SelectableObjectInputHandler::m_selectableTypes>()
        .Inject(&SelectableObjectInputHandler::m_camera)
        .Inject(&SelectableObjectInputHandler::m_geodesManager, Optional); // the tutorial map has no geodes
}

void SelectableObjectInputHandler::OnAwake()
{
    // A negative count is raised to 0 first, since the cast to size_t would turn it into a huge
    // size.
    m_raycastHits.resize(static_cast<size_t>(std::max(m_maxRaycastHitCount, 0)));
    m_selectedObjects.reserve(m_raycastHits.size() * 4);
    m_tempSelectablesList.reserve(8);
}

void SelectableObjectInputHandler::OnUpdate()
{
    if (!m_camera || !m_camera->GetSceneObject().IsActiveInHierarchy())
        return;
    // Over the UI only a press that begins, lasts or ends is stopped; the test is the dear one, asked only then.
    const bool isPressing =
        m_inputTimer.IsTiming() || InputUtility::IsTouchTriggered(0) || InputUtility::IsTouchReleased(0);
    // Stopping the timer discards the press: if a finger slides from the map over a button, its
    // later release finds no running timer and counts as no tap. A selection already waiting is
    // not cancelled by this.
    if (isPressing && UIUtility::IsPointerOverUIElement()) {
        m_inputTimer.Stop();
    } else if (InputUtility::IsTouchTriggered(0)) {
        m_inputTimer.Start();
    } else if (InputUtility::IsTouchReleased(0) && m_inputTimer.IsTiming()) {
        m_currentTapHoldTimeInSeconds = m_inputTimer.Elapsed();
        m_inputTimer.Stop();
        // A second tap within the wait cancels the pending selection, and selects nothing itself.
        if (m_inputTimerBetweenTaps.IsTiming())
            m_inputTimerBetweenTaps.Stop();
        else
            m_inputTimerBetweenTaps.Start();
    }
    // Checked each frame, whatever the touch does. With a delay of 0.3 s, a tap released at 1.0 s
    // selects on the first frame after 1.3 s, unless another release at, say, 1.2 s has stopped
    // the wait.
    if (m_inputTimerBetweenTaps.IsTiming() && m_inputTimerBetweenTaps.Elapsed() > m_doubleTapCheckDelayTimeInSeconds) {
        m_inputTimerBetweenTaps.Stop();
        TriggerSelection();
    }
}

void SelectableObjectInputHandler::TriggerSelection()
{
    // Long holds are turned away only here, after the wait: with a limit of 0.5 s, a hold of 0.8 s
    // casts no ray.
    if (m_currentTapHoldTimeInSeconds > m_maxTapHoldTimeInSeconds) {
        m_currentTapHoldTimeInSeconds = 0;
        return;
    }
    if (m_geodesManager && m_geodesManager->IsMapInputPaused())
        return;
    const Ray ray = m_camera->ScreenPointToRay(InputUtility::GetTouchPosition(0).XY());
    const int hitCount = Physics::RaycastNonAlloc(ray, m_raycastHits, m_maxRaycastDistance, m_selectableLayers);
    GatherCandidates(hitCount);
    // Ties keep no order: only the place of the kind in the priority list counts.
    std::ranges::sort(m_selectedObjects, {}, [this](const SelectedObjects& candidate) {
        return Priority(candidate.SelectableObject->GetSelectableType());
    });
    FilterByDistance();
    SelectFirst();
    m_selectedObjects.clear();
    std::ranges::fill(m_raycastHits, RaycastHit{});
}

// The index in m_selectableTypes, so a lower number wins: the first type gives 0, the third 2. A
// type not in the list gives -1, which the callers treat as not selectable.
int SelectableObjectInputHandler::Priority(SelectableType type) const
{
    const auto found = std::ranges::find(m_selectableTypes, type);
    return found == m_selectableTypes.end() ? -1 : static_cast<int>(found - m_selectableTypes.begin());
}

void SelectableObjectInputHandler::GatherCandidates(int hitCount)
{
    for (int i = 0; i < hitCount; ++i) {
        const RaycastHit& hit = m_raycastHits[static_cast<size_t>(i)];
        if (!hit.collider)
            continue;
        m_tempSelectablesList.clear();
        for (const std::unique_ptr<Component>& component : hit.collider->GetSceneObject().Components()) {
            if (auto* selectable = dynamic_cast<ISelectableObject*>(component.get()))
                m_tempSelectablesList.emplace_back(selectable);
        }
        // One collider can yield several candidates, all with the same hit point.
        for (const Ref<ISelectableObject>& selectable : m_tempSelectablesList) {
            if (Priority(selectable->GetSelectableType()) >= 0)
                m_selectedObjects.push_back({selectable, hit.point});
        }
    }
    m_tempSelectablesList.clear();
}

void SelectableObjectInputHandler::FilterByDistance()
{
    const Vector3 cameraPosition = m_camera->GetTransform().Position();
    float nearest = std::numeric_limits<float>::max();
    for (const SelectedObjects& candidate : m_selectedObjects) {
        // Squared lengths are compared, so both limits apply to squared distances. With the
        // nearest candidate 20 units away (400) and a maximum of 50, those beyond 450, about 21.2
        // units, are dropped.
        const float distance = (candidate.Position - cameraPosition).LengthSquared();
        if (distance > m_minPriorityFilterDistance)
            nearest = std::min(nearest, distance);
    }
    // Walking backwards keeps the remaining indices valid after an erase, and erasing keeps the
    // priority order. If no candidate lies beyond the minimum, nearest stays at the largest float
    // and nothing is dropped as too far.
    for (size_t i = m_selectedObjects.size(); i-- > 0;) {
        const float distance = (m_selectedObjects[i].Position - cameraPosition).LengthSquared();
        if (distance < m_minPriorityFilterDistance || distance > nearest + m_maxPriorityFilterDistance)
            m_selectedObjects.erase(m_selectedObjects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SelectableObjectInputHandler::SelectFirst()
{
    for (const SelectedObjects& candidate : m_selectedObjects) {
        const Ref<ISelectableObject>& selectable = candidate.SelectableObject;
        if (!selectable || !selectable->IsSelectable() || Priority(selectable->GetSelectableType()) < 0)
            continue;
        try {
            selectable->OnSelected(candidate.Position);
            OnObjectSelected(selectable);
        } catch (const std::exception& error) {
            // A candidate that throws is logged and the next one gets its turn.
            LogError("{}", error.what());
            continue;
        }
        // A selected object of type None does not end the search, so the next candidate is
        // selected too.
        if (selectable->GetSelectableType() != SelectableType::None)
            return;
    }
}

} // namespace Tavro

#pragma once

#include "engine/graphics/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "map/api/selection/ISelectableObject.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Tavro {

class IMapRegionGeodesManager;

/// Turns a short tap on the map, told apart from a press and a double tap, into the selection of the object of
/// highest priority under it.
class SelectableObjectInputHandler : public Component {
public:
    struct SelectedObjects {
        Ref<ISelectableObject> SelectableObject;
        Vector3 Position;
    };

    static void Describe(TypeBuilder<SelectableObjectInputHandler>& type);

protected:
    /// After every successful selection; for subclasses.
    virtual void OnObjectSelected(const Ref<ISelectableObject>& /*selectable*/) {}

private:
    void OnAwake() override;
    void OnUpdate() override;
    void TriggerSelection();
    void GatherCandidates(int hitCount);
    void FilterByDistance();
    void SelectFirst();
    int Priority(SelectableType type) const;

    float m_maxTapHoldTimeInSeconds = 0.1f;
    float m_doubleTapCheckDelayTimeInSeconds = 0.2f;
    LayerMask m_selectableLayers = LayerMask::All();
    int m_maxRaycastHitCount = 5;
    float m_maxRaycastDistance = 50;
    float m_maxPriorityFilterDistance = 200; ///< Squared world units.
    float m_minPriorityFilterDistance = 50;  ///< Squared world units.
    std::vector<SelectableType> m_selectableTypes;
    Ref<Camera> m_camera;
    Ref<IMapRegionGeodesManager> m_geodesManager;

    Tarrow::Timer m_inputTimer{Tarrow::TimeScale::Unscaled};
    Tarrow::Timer m_inputTimerBetweenTaps{Tarrow::TimeScale::Unscaled};
    float m_currentTapHoldTimeInSeconds = 0;
    std::vector<Ref<ISelectableObject>> m_tempSelectablesList;
    std::vector<SelectedObjects> m_selectedObjects;
    std::vector<RaycastHit> m_raycastHits;
};

} // namespace Tavro

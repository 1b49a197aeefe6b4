#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Pointers.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

namespace Tavro {

class DebugLocationProvider;
class IMapManager;

/// An on-screen stick. While a finger holds it, its value points where the finger is from the middle, turned to the
/// map's ground as the camera sees it; each axis is from -1 to 1.
class VirtualJoystickView final : public Nerin::UIView, public IPressHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<VirtualJoystickView>& type);

    Vector2 Value() const { return m_value; }
    bool IsInteracting() const { return m_isInteracting; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { m_isInteracting = false; }
    /// The stick takes the drag itself, so that the map under it does not pan.
    void OnDrag(const PointerEvent& event) override { m_fingerPosition = event.position; }

    /// The value for a finger that far from the middle, in the view's units, with the camera's right and up.
    static Vector2 ValueFor(Vector2 offset, float maxTravel, Vector3 cameraRight, Vector3 cameraUp);

private:
    void OnStart() override;
    void OnUpdate() override;

    Vector2 m_value;
    bool m_isInteracting = false;
    Vector2 m_fingerPosition; ///< On the screen.
    Ref<RectTransform> m_indicator;
    Vector3 m_indicatorStartPosition;
    float m_maxIndicatorTravelDistance = 10;
    float m_indicatorLerpSpeed = 10;
};

/// The map's part that shows the stick while the simulated position follows it, and moves the position by it.
class DebugMapJoystickViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<DebugMapJoystickViewController>& type);

private:
    void ViewWillLoad() override;
    void ConfigureViews() override {}
    void OnUpdate() override;

    Ref<VirtualJoystickView> m_joystickView;
    Ref<DebugLocationProvider> m_debugLocationProvider;
    Ref<IMapManager> m_mapManager;
};

} // namespace Tavro

#pragma once

#include "engine/graphics/Layers.h"
#include "engine/object/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"

namespace Tavro {

class CombinerSceneCamera;

/// A scene object that a tap on the fight's screen reaches.
class CombinerClickable : public Component {
public:
    /// x and y are the tap's screen position.
    virtual void OnClick(Vector3 position) = 0;
};

/// Turns the fight's touches into taps and holds on what lies under the finger: a press shorter than the hold time is
/// a tap, a longer one a hold with its begin, updates and end. Taps reach the clickable objects they land on.
class CombinerInputManager final : public Component {
public:
    using RaycastInputDelegate = Event<Vector2, const Engine::RaycastHit&>;

    static void Describe(TypeBuilder<CombinerInputManager>& type);

    RaycastInputDelegate ClickHandler;
    RaycastInputDelegate HoldBeginHandler;
    RaycastInputDelegate UpdateHoldHandler;
    RaycastInputDelegate HoldEndHandler;

    bool IsHolding() const { return m_isHolding; }
    /// Casts through the last touch and raises the event only when the ray meets something of the layer mask.
    void DoInput(RaycastInputDelegate& inputDelegate);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnHandleGenericClickable(Vector2 position, const Engine::RaycastHit& hit);

    Ref<CombinerSceneCamera> m_inputCamera;
    Engine::LayerMask m_layerMask;
    float m_holdTimeMs = 0.5f; ///< seconds, whatever the name says
    Tarrow::Timer m_holdTimer{Tarrow::TimeScale::Scaled};
    bool m_isHolding = false;
    Vector2 m_currentTouchPosition;
};

/// Stands in the scene where the editor's camera input would; it removes itself at once.
class PlaceholderCameraInput final : public Component {
public:
    static void Describe(TypeBuilder<PlaceholderCameraInput>& type);

protected:
    void OnAwake() override;
};

} // namespace Tavro

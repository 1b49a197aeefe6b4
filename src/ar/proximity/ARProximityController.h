#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Tavro {

class CombinerSceneCamera;

/// Something in the AR scene that reacts to where the player stands.
class IARProximityHandler : public virtual Object {
public:
    /// With the pose of the player's camera, once a frame.
    virtual void UpdateHandler(const Transform& localTransform) = 0;
};

/// Hands the player's camera pose to every registered proximity handler, once a frame. The list is one for the whole
/// program; handlers must not register or leave from inside UpdateHandler.
class ARProximityController final : public Component {
public:
    static void Describe(TypeBuilder<ARProximityController>& type);

    static void RegisterHandler(IARProximityHandler& handler);
    static void UnregisterHandler(IARProximityHandler& handler);

protected:
    void OnUpdate() override;

private:
    Ref<CombinerSceneCamera> m_combinerSceneCamera;
};

/// Counts as occupied while the player stands within its radius, measured along the floor.
class ARProximityOccupiedHandler final : public Component, public IARProximityHandler {
public:
    static void Describe(TypeBuilder<ARProximityOccupiedHandler>& type);

    bool IsOccupied() const { return m_isOccupied; }
    void SetOccupied(bool isOccupied) { m_isOccupied = isOccupied; }
    Event<bool>& OnOccupiedStateChanged() { return m_onOccupiedStateChanged; }
    void UpdateHandler(const Transform& localTransform) override;

protected:
    void OnAwake() override;
    void OnDestroy() override { ARProximityController::UnregisterHandler(*this); }

private:
    bool m_isOccupied = false;
    float m_occupiedDistance = 1; ///< Metres.
    float m_updateIntervalSeconds = 0;
    float m_updateTimerStartedAt = 0; ///< Unscaled time.
    Event<bool> m_onOccupiedStateChanged;
};

} // namespace Tavro

/*
 * A scene component that ARProximityController knows from OnAwake to OnDestroy, and whose distance
 * check is throttled by accumulated frame time.
 */
#pragma once

#include "ar/proximity/ARProximityController.h"
#include "engine/scene/Component.h"

namespace Engine {
class Renderer;
}

namespace Tavro {

/// Hides its renderer while the player stands close to it.
class SimpleARProximityHandler final : public Component, public IARProximityHandler {
public:
    static constexpr float SECONDS_TO_MS = 1000;

    static void Describe(TypeBuilder<SimpleARProximityHandler>& type);

    void UpdateHandler(const Transform& localTransform) override;

protected:
    void OnAwake() override { ARProximityController::RegisterHandler(*this); }
    // Must pair with the registration in OnAwake, which hands over a reference to this object.
    void OnDestroy() override { ARProximityController::UnregisterHandler(*this); }

private:
    Ref<Engine::Renderer> _renderer;
    float _disableDistance_meters = 1;
    // At zero the check runs on every call, since the accumulated time is not below it.
    float _updateInterval_ms = 0;
    float _timeSinceLastUpdate_ms = 0;
};

} // namespace Tavro

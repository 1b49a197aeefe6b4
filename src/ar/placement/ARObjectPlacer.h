#pragma once

#include "ar/api/ARSignals.h"
#include "ar/sdk/ARTypes.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Veltrix::Ormek {
class IARSession;
}

namespace Tavro {

/// Puts one copy of its template where the first touch meets a surface, once a session is announced, and says so.
class ARObjectPlacer final : public Component {
public:
    static void Describe(TypeBuilder<ARObjectPlacer>& type);

    void SetPrefab(Ref<SceneObject> prefab) { m_prefabToPlace = std::move(prefab); }
    const Ref<SceneObject>& PlacedObject() const { return m_placedObject; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnAnySessionDidInitialize(const Ref<Veltrix::Ormek::IARSession>& session) { m_session = session; }

    Veltrix::Ormek::ARHitTestResultType m_hitTestResultType =
        Veltrix::Ormek::ARHitTestResultType::ExistingPlaneUsingExtent;
    Ref<SceneObject> m_prefabToPlace;
    Ref<Engine::Camera> m_camera;
    Ref<ARSignals::AnySessionDidInitialize> m_inAnySessionDidInitialize;
    Ref<ARSignals::ObjectDidPlace> m_outObjectDidPlace;
    Ref<Veltrix::Ormek::IARSession> m_session;
    Ref<SceneObject> m_placedObject;
};

} // namespace Tavro

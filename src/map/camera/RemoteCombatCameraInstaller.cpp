/*
 * Binds the camera controller, its input handler and two target transforms as instances that the
 * scene already holds, so the rig works outside the map scene.
 */
#include "map/camera/RemoteCombatCameraInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "map/api/space/MapInjectID.h"
#include "map/camera/MapCameraController.h"
#include "map/camera/MapCameraInputHandler.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void RemoteCombatCameraInstaller::Describe(TypeBuilder<RemoteCombatCameraInstaller>& type)
{
    type.Field<&RemoteCombatCameraInstaller::m_inputHandler>()
        .Field<&RemoteCombatCameraInstaller::m_cameraController>()
        .Field<&RemoteCombatCameraInstaller::m_cameraTargetTransform>()
        .Field<&RemoteCombatCameraInstaller::m_cameraRotationTargetTransform>();
}

void RemoteCombatCameraInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_inputHandler);
    // The input handler injects the concrete class, while other users can ask for the interface;
    // both get this one instance.
    container.BindInstance(m_cameraController).As<MapCameraController, IMapCameraController>();
    // Both targets are plain Transforms, so only the id tells them apart.
    container.BindInstance(m_cameraTargetTransform).WithId(std::string(MapInjectIds::CameraTargetTransform));
    container.BindInstance(m_cameraRotationTargetTransform)
        .WithId(std::string(MapInjectIds::CameraRotationTargetTransform));
    // The input handler listens to the first signal and fires the second.
    DeclareSignals<DidCloseMapRegionDetailsUISignal, MapCameraTacticalStateDidChangeSignal>(container);
}

} // namespace Tavro

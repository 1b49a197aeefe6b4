/*
 * Fills a scene's container with the AR camera, the hit-test controller if one is set, and the AR
 * signals, among them the ARSessionDidInitializeSignal that the session managers fire.
 */
#include "ar/session/ARSceneInstaller.h"

#include "ar/api/ARSignals.h"
#include "ar/placement/ARHitTestController.h"
#include "di/Container.h"
#include "engine/base/Enum.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void ARSceneInstaller::Describe(TypeBuilder<ARSceneInstaller>& type)
{
    type.Field<&ARSceneInstaller::m_arCamera>().Field<&ARSceneInstaller::m_hitTestController>(Optional);
}

void ARSceneInstaller::InstallCommonBindings(Container& container)
{
    // The identifier tells this camera from others bound as the same type, so a request for it has
    // to use the same enum name.
    container.BindInstance(m_arCamera).WithId(EnumName(CameraID::AR)).Eager().Queued();
    if (m_hitTestController)
        container.BindInstance(m_hitTestController).WithInterfaces().AsOwnClass().Queued();
    DeclareSignals<ARSessionDidInitializeSignal, ARDidDetectHitTestSignal, ARHitTestDidToggleSignal,
                   ARDidGenerateMarkerMetadataSignal, ARDidReceiveMarkerMetadataSignal,
                   ARPlaneRenderingStateDidChangeSignal>(container);
}

} // namespace Tavro

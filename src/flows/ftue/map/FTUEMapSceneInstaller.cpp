/*
 * Supplies the tutorial map's scene objects to the dependency container, so that injected classes
 * receive the staged camera, window, popups and ping renderer. It only registers bindings and
 * keeps no state beyond its scene references.
 */
#include "flows/ftue/map/FTUEMapSceneInstaller.h"

#include "combat/effects/popups/EffectPopupController.h"
#include "combat/effects/popups/EffectPopupController_Map.h"
#include "di/Container.h"
#include "engine/graphics/Camera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "map/pings/MapPingables.h"
#include "signals/MapSignals.h"
#include "signals/SignalBusInstaller.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Self = FTUEMapSceneInstaller;

void FTUEMapSceneInstaller::Describe(TypeBuilder<FTUEMapSceneInstaller>& type)
{
    type.Field<&Self::m_camera>()
        .Field<&Self::m_mapUIWindow>()
        .Field<&Self::m_effectPopupController>(Optional)
        .Field<&Self::m_effectPopupController_Map>(Optional)
        .Field<&Self::m_mapPingRendererInstance>()
        .Field<&Self::m_mockPlayerPosition>();
}

void FTUEMapSceneInstaller::InstallBindings(Container& container)
{
    container.BindInstance(m_camera);
    container.BindInstance(m_mapUIWindow);
    DeclareSignals<DidShowMapRegionDetailsUISignal, DidCloseMapRegionDetailsUISignal>(container);
    // Both popup controllers are optional scene fields, so each is bound only when present; a
    // class that injects one must cope with having no binding from here.
    if (m_effectPopupController)
        container.BindInstance(m_effectPopupController);
    if (m_effectPopupController_Map)
        container.BindInstance(m_effectPopupController_Map);
    // The staged map draws the pings that the story sends, around a stand-in for the player.
    container.BindInstance(m_mapPingRendererInstance).WithInterfaces().AsOwnClass().Queued();
    container.BindInstance(m_mockPlayerPosition).OnlyFor<MapPingRenderer>();
}

} // namespace Tavro

/*
 * Binds the platform plugin, three of its managers and two map services in the container. The
 * plugin is fetched from PluginSingleton by a function, and the managers are read from it through
 * getters. The two map services are fetched during installation instead, and their bindings hand
 * out those same objects.
 */
#include "core/plugin/QuarnixPluginInstaller.h"

#include "core/api/plugin/PluginSingleton.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "map/tiles/pipeline/ITileStreamService.h"
#include "platform/plugin/IActionManager.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/entities/IGameEntityManager.h"

namespace Tavro {

using Quarnix::IQuarnixPlugin;
namespace Maps = Veltrix::Platform::Maps;

void QuarnixPluginInstaller::Describe(TypeBuilder<QuarnixPluginInstaller>& type)
{
    type.NoMembers();
}

void QuarnixPluginInstaller::InstallBindings(Container& container)
{
    container.Bind<IQuarnixPlugin>().From([](Container&) { return PluginSingleton::Get(); });
    container.Bind<Quarnix::IActionManager>().FromGetter(&IQuarnixPlugin::ActionManager);
    container.Bind<Quarnix::IGameEntityManager>().FromGetter(&IQuarnixPlugin::GameEntityManager);
    container.Bind<Quarnix::IDeviceManager>().FromGetter(&IQuarnixPlugin::DeviceManager);
    // The map module's objects live as long as the process; they are made now, not on first use.
    Maps::IMapViewManager& mapViewManager = PluginSingleton::GetPlatformMapViewManager();
    // The capture refers to the object itself and not to the local reference, so it outlives this
    // function. Without the "auto&" return type the lambda would return a copy.
    container.Bind<Maps::IMapViewManager>().From([&mapViewManager](Container&) -> auto& { return mapViewManager; });
    Maps::ITileStreamService& tileStreamService = PluginSingleton::GetPlatformTileStreamService();
    container.Bind<Maps::ITileStreamService>().From(
        [&tileStreamService](Container&) -> auto& { return tileStreamService; });
}

} // namespace Tavro

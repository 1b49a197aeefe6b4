#include "core/plugin/QuarnixPluginInstaller.h"

#include "core/plugin/PluginSingleton.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/plugin/IActionManager.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/entities/IGameEntityManager.h"

namespace Tavro {

using Quarnix::IQuarnixPlugin;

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
}

} // namespace Tavro

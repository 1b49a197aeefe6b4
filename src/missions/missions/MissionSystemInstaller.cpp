#include "missions/missions/MissionSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/missions/MissionManager.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void MissionSystemInstaller::Describe(TypeBuilder<MissionSystemInstaller>& type)
{
    type.NoMembers();
}

void MissionSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<MissionManager>().WithInterfaces().Eager();
    DeclareSignals<MissionsDidUpdateSignal>(container);
}

} // namespace Tavro

#include "map/MapSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/avatar/PlayerAvatarInfo.h"

namespace Tavro {

void MapSystemInstaller::Describe(TypeBuilder<MapSystemInstaller>& type)
{
    type.NoMembers();
}

void MapSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<PlayerAvatarInfo>().WithInterfaces(); // Written by the map's avatar and its region tracker.
}

} // namespace Tavro

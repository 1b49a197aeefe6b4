/*
 * Binds the streaks' server client, their manager and the login presenter, all eagerly; the first
 * two also go under their interfaces, as StreaksManager asks for IStreaksService.
 */
#include "missions/streaks/StreaksInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/streaks/StreaksManager.h"

namespace Tavro {

void StreaksInstaller::Describe(TypeBuilder<StreaksInstaller>& type)
{
    type.NoMembers();
}

void StreaksInstaller::InstallBindings(Container& container)
{
    container.Bind<VXStreaksService>().WithInterfaces().Eager();
    container.Bind<StreaksManager>().WithInterfaces().Eager();
    container.Bind<LoginBonusPresenter>().Eager();
}

} // namespace Tavro

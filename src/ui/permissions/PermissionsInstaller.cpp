/*
 * Binds the permissions manager, the Android provider it asks and the signal it fires, and hands
 * over the authored explanations.
 */
#include "ui/permissions/PermissionsInstaller.h"

#include "core/permissions/AndroidPermissionsProvider.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void PermissionsInstaller::Describe(TypeBuilder<PermissionsInstaller>& type)
{
    type.Field<&PermissionsInstaller::m_permissionModalInfo>();
}

void PermissionsInstaller::InstallBindings(Container& container)
{
    container.Bind<AndroidPermissionsProvider>().InterfacesOnly();
    container.Bind<PermissionsManager>().WithInterfaces();
    // Each entry is bound on its own; together they are what the manager takes as its
    // m_permissionModalInfo.
    for (const PermissionModalInfo& info : m_permissionModalInfo)
        container.BindValue(info).OnlyFor<PermissionsManager>();
    DeclareSignal<PermissionsDidChangeSignal>(container);
}

} // namespace Tavro

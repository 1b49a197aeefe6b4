/*
 * Registers the description cache and the service that it asks, both created eagerly, and declares
 * the signal that the cache fires after card replies.
 */
#include "companions/stringtemplates/DynamicStringTemplateInstaller.h"

#include "companions/stringtemplates/DynamicStringTemplateManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"
#include "signals/StringTemplateSignals.h"

namespace Tavro {

void DynamicStringTemplateInstaller::Describe(TypeBuilder<DynamicStringTemplateInstaller>& type)
{
    type.NoMembers();
}

void DynamicStringTemplateInstaller::InstallBindings(Container& container)
{
    // The service is bound for the manager alone, so other classes get descriptions through the
    // manager.
    container.Bind<VXDynamicStringTemplateService>().WithInterfaces().OnlyFor<DynamicStringTemplateManager>().Eager();
    container.Bind<DynamicStringTemplateManager>().WithInterfaces().Eager();
    DeclareSignal<TinkrelCombatCardDetailsDidRefreshSignal>(container);
}

} // namespace Tavro

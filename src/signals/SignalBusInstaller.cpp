/*
 * Gives a container and its subcontainers their buses and subscribes listeners as they are
 * injected. MakeBus links a new bus to the parent container's and passes it the declarations that
 * DeclareSignal bound locally, so those must be bound before the bus is made.
 */
#include "signals/SignalBusInstaller.h"

#include "engine/base/ProcessWide.h"

namespace Tavro {

namespace {

ProcessWide<float> s_flushPeriodSeconds;

std::unique_ptr<SignalBus> MakeBus(Container& container, float flushPeriodSeconds)
{
    const auto parentBus = container.TryResolve<SignalBus>({.source = InjectSource::Parent});
    // Inherited declarations would hold listeners at this bus, where fires from the parent, which
    // only climb, would not reach them.
    const auto declarations =
        container.ResolveAll<SignalDeclaration>({.source = InjectSource::Local, .consumer = &TypeOf<SignalBus>()});
    return std::make_unique<SignalBus>(parentBus, declarations, flushPeriodSeconds);
}

} // namespace

float SignalBusInstaller::StaleSignalFlushPeriodSeconds()
{
    return *s_flushPeriodSeconds;
}

void SignalBusInstaller::SetStaleSignalFlushPeriodSeconds(float seconds)
{
    *s_flushPeriodSeconds = seconds;
}

void SignalBusInstaller::InstallBindings(Container& container)
{
    Container::ObjectInjected() += &SignalBusInstaller::OnObjectInjected;
    // The period is captured here, so setting it later affects only later installs.
    container.Bind<SignalBus>().WithInterfaces().CopiedIntoSubContainers().From(
        [period = StaleSignalFlushPeriodSeconds()](Container& owner) { return MakeBus(owner, period); });
}

void SignalBusInstaller::OnObjectInjected(Container& container, Object& injectable, const Type& injectableType)
{
    RegisterSignalListeners(container, injectable, injectableType);
}

void DiContainerExtensions::DeclareSignal(Container& container, const SignalType& signalType, SignalOptions options)
{
    // The restriction is matched by the consumer that MakeBus names when it resolves.
    container.BindValue(SignalDeclaration{&signalType, options}).OnlyFor<SignalBus>();
}

void DiContainerExtensions::RegisterSignalListeners(Container& container, Object& injectable,
                                                    const Type& injectableType)
{
    if (!SignalUtility::IsSignalListener(injectableType))
        return;
    if (const auto bus = container.TryResolve<SignalBus>())
        bus->AddAllListeners(injectable, injectableType);
}

} // namespace Tavro

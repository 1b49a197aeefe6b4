#pragma once

#include "di/Container.h"
#include "di/Installer.h"
#include "signals/SignalBus.h"

namespace Tavro {

/// Gives a container and each of its sub-containers a bus, and has every injected listener subscribed.
/// Install it once, on the root.
class SignalBusInstaller final : public IInstaller {
public:
    /// Read when the installer runs; 0 until it is set.
    static float StaleSignalFlushPeriodSeconds();
    static void SetStaleSignalFlushPeriodSeconds(float seconds);

    void InstallBindings(Container& container) override;

private:
    static void OnObjectInjected(Container& container, Object& injectable, const Type& injectableType);
};

inline namespace DiContainerExtensions {

/// For installers: the container's bus reads its declarations once, when it is made.
void DeclareSignal(Container& container, const SignalType& signalType, SignalOptions options = SignalOptions::None);

template <class T>
void DeclareSignal(Container& container, SignalOptions options = SignalOptions::None)
{
    DeclareSignal(container, SignalType::Of<T>(), options);
}

template <class... Signals>
void DeclareSignals([[maybe_unused]] Container& container)
{
    (DeclareSignal<Signals>(container), ...);
}

void RegisterSignalListeners(Container& container, Object& injectable, const Type& injectableType);

} // namespace DiContainerExtensions

} // namespace Tavro

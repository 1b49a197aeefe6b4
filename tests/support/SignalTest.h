#pragma once

#include "signals/SignalBusInstaller.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {

/// Keeps a copy of each signal that it hears.
template <class Signal>
struct SignalRecorder final : ISignalListener<Signal> {
    void OnSignalFired(const Signal& signal) override { signals.push_back(signal); }

    std::vector<Signal> signals;
};

/// A root container with a signal bus.
class SignalTest : public ContainerTest {
protected:
    SignalTest() { GetContainer().Install<SignalBusInstaller>(); }

    /// Made on first use: run the installers that declare signals before that.
    static SignalBus& Bus() { return *Resolve<SignalBus>(); }

    /// Declares signals at any time before their listeners are injected.
    template <class... Signals>
    static void Declare()
    {
        (Bus().AddSignalDeclaration<Signals>(), ...);
    }

    /// The signals of this type that are fired from now on. The list lasts as long as the container.
    template <class Signal>
    static std::vector<Signal>& Record()
    {
        Declare<Signal>();
        return GetContainer().Create<SignalRecorder<Signal>>()->signals;
    }
};

} // namespace Tavro

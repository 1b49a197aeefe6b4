#pragma once

#include "engine/object/Object.h"

namespace Tavro {

template <class Signal = void>
class ISignalListener;

/// What all listeners have in common.
template <>
class ISignalListener<void> : public virtual Object {};

/// Hears one kind of signal. Whatever a container injects is subscribed for each of these that it derives from.
template <class Signal>
class ISignalListener : public virtual ISignalListener<> {
public:
    /// The record lasts only for the call.
    virtual void OnSignalFired(const Signal& signal) = 0;
};

} // namespace Tavro

#pragma once

#include "engine/base/Namespaces.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine::Detail {
void ProvidePort(const std::type_info& type, std::shared_ptr<void> port);
void* FindPort(const std::type_info& type);
[[noreturn]] void ThrowMissingPort(const std::type_info& type);
} // namespace Engine::Detail

/// What the host supplies, by interface: the phone's services and outside SDKs. A port is kept until the runtime has
/// ended, so code that runs at shutdown may still use it. Any thread may look one up.
namespace Engine::Ports {

/// Takes the place of an earlier port of this interface.
template <class Interface>
void Provide(std::shared_ptr<std::type_identity_t<Interface>> port)
{
    Detail::ProvidePort(typeid(Interface), std::move(port));
}

/// Null if the host has none.
template <class Interface>
Interface* Find()
{
    return static_cast<Interface*>(Detail::FindPort(typeid(Interface)));
}

/// Throws NotSupportedError if the host has none.
template <class Interface>
Interface& Get()
{
    if (Interface* port = Find<Interface>())
        return *port;
    Detail::ThrowMissingPort(typeid(Interface));
}

} // namespace Engine::Ports

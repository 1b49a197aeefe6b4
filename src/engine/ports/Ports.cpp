/*
 * Holds the host's ports in one list, keyed by interface type. Providing appends and finding
 * searches from the end, so the latest port of a type wins while earlier ones stay alive.
 */
#include "engine/ports/Ports.h"

#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"

#include <cxxabi.h>

#include <ranges>
#include <typeindex>

namespace Engine {

namespace {

/// A replaced port stays, since references to it may be about.
struct Registry {
    ~Registry()
    {
        // Destroys the newest port first, so a port may still use those provided before it.
        while (!ports.empty())
            ports.pop_back();
    }

    std::mutex mutex;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> ports;
};

ProcessWide<Registry> s_registry;

} // namespace

void Detail::ProvidePort(const std::type_info& type, std::shared_ptr<void> port)
{
    const std::lock_guard lock(s_registry->mutex);
    s_registry->ports.emplace_back(type, std::move(port));
}

void* Detail::FindPort(const std::type_info& type)
{
    const std::lock_guard lock(s_registry->mutex);
    for (const auto& [provided, port] : std::views::reverse(s_registry->ports)) {
        if (provided == type)
            return port.get();
    }
    return nullptr;
}

void Detail::ThrowMissingPort(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw NotSupportedError("The host supplies no {}", name ? name.get() : type.name());
}

} // namespace Engine

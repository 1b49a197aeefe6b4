#include "platform/social/core/ServiceLocator.h"

#include "foundation/logging/Log.h"

#include <cxxabi.h>

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;
namespace Assert = Debugging::Assert;

namespace {

std::string NameOf(std::type_index type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

} // namespace

void ServiceLocator::Add(std::type_index type, Entry entry)
{
    const bool isTaken = m_instanceMap.contains(type);
    Assert::That(!isTaken, "Object with type {0} already registered", NameOf(type));
    if (isTaken)
        throw ArgumentError("An item with the same key has already been added. Key: {}", NameOf(type));
    m_instanceMap.emplace(type, std::move(entry));
}

const std::any* ServiceLocator::Find(std::type_index type) const
{
    const auto found = m_instanceMap.find(type);
    if (found == m_instanceMap.end()) {
        Log::Error("Have not registered type {0}", NameOf(type));
        return nullptr;
    }
    return &found->second.ref;
}

void ServiceLocator::Remove(std::type_index type)
{
    if (m_instanceMap.erase(type) == 0)
        Log::Warn("Attempting to remove instance for type {0} without registered instance", NameOf(type));
}

} // namespace Veltrix::Platform::CrossGameSocial

/*
 * Holds the untyped half of the locator, keyed by type, while the header's templates wrap and
 * unwrap the typed references. Looking up or removing an unregistered type only logs, whereas
 * registering a type twice throws.
 */
#include "platform/social/core/ServiceLocator.h"

#include "engine/reflect/Type.h"
#include "foundation/logging/Log.h"

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;
namespace Assert = Debugging::Assert;

namespace {

const std::string& NameOf(const std::type_info& type)
{
    return TypeOf(type).FullName();
}

} // namespace

void ServiceLocator::Add(const std::type_info& type, Entry entry)
{
    const bool isTaken = m_instanceMap.contains(type);
    Assert::That(!isTaken, "Object with type {0} already registered", NameOf(type));
    // Without this throw, emplace would keep the first entry and drop the new one silently.
    if (isTaken)
        throw ArgumentError("An item with the same key has already been added. Key: {}", NameOf(type));
    m_instanceMap.emplace(type, std::move(entry));
}

const std::any* ServiceLocator::Find(const std::type_info& type) const
{
    const auto found = m_instanceMap.find(type);
    if (found == m_instanceMap.end()) {
        Log::Error("Have not registered type {0}", NameOf(type));
        return nullptr;
    }
    // Points into the map, so it is valid only until that entry is removed; TryGet copies the
    // reference out at once.
    return &found->second.ref;
}

void ServiceLocator::Remove(const std::type_info& type)
{
    if (m_instanceMap.erase(type) == 0)
        Log::Warn("Attempting to remove instance for type {0} without registered instance", NameOf(type));
}

} // namespace Veltrix::Platform::CrossGameSocial

/*
 * Keeps the Java classes by name under a mutex, for extensions to fill and the client to look up.
 */
#include "sandbox/device/JavaClasses.h"

namespace Sandbox {

JavaProxy& JavaClasses::Define(std::string_view name)
{
    const std::lock_guard lock(m_mutex);
    // An existing class is returned unchanged, so several callers can add members to it. Map
    // references stay valid as others are inserted.
    return m_classes.try_emplace(std::string(name), name).first->second;
}

JavaObject JavaClasses::FindClass(std::string_view name)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_classes.find(name);
    if (found == m_classes.end())
        throw JavaError("java.lang.ClassNotFoundException: {}", name);
    return found->second.ToObject();
}

} // namespace Sandbox

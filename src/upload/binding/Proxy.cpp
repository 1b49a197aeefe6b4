/*
 * Keeps the library's handles of one object by class level and releases the owned ones in reverse
 * order of AddLevel; a released level reads as null, so disposing again does nothing.
 */
#include "upload/binding/Proxy.h"

namespace Drovan {

Proxy::~Proxy()
{
    // Overrides in derived classes do not run here, since those parts are already destroyed.
    Proxy::Dispose();
}

void Proxy::Dispose()
{
    const std::lock_guard guard(m_lock);
    for (auto level = m_levels.rbegin(); level != m_levels.rend(); ++level) {
        if (!level->handle)
            continue;
        if (level->owns) {
            level->owns = false;
            level->release(level->handle);
        }
        level->handle = nullptr;
    }
}

void Proxy::AddLevel(Native::Handle handle, bool owns, Native::Entry<void(Native::Handle)> release)
{
    m_levels.push_back({handle, owns, release});
}

Native::Handle Proxy::LevelHandle(size_t level) const
{
    return level < m_levels.size() ? m_levels[level].handle : nullptr;
}

Native::Handle getCPtr(const Proxy* proxy)
{
    return proxy ? proxy->LevelHandle(0) : nullptr;
}

} // namespace Drovan

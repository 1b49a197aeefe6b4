#pragma once

#include "upload/binding/NativeUpload.h"

#include <mutex>
#include <vector>

namespace Drovan {

/// Holds the handles of one object of the upload library: one for a plain class, one per class level for a shared
/// one, the root level first. Disposing releases each level that owns its handle, the most derived first, once.
class Proxy {
public:
    virtual ~Proxy();
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    virtual void Dispose();

    /// The handle of a class level, the root being 0; null once disposed.
    Native::Handle LevelHandle(size_t level = 0) const;

protected:
    using Release = void (*)(Native::Handle);

    Proxy() = default;
    /// The root level first.
    void AddLevel(Native::Handle handle, bool owns, Native::Entry<void(Native::Handle)> release);

private:
    struct Level {
        Native::Handle handle;
        bool owns;
        Native::Entry<void(Native::Handle)> release;
    };

    std::mutex m_lock;
    std::vector<Level> m_levels;
};

/// The handle of the proxy's root level, or null for none.
Native::Handle getCPtr(const Proxy* proxy);

} // namespace Drovan

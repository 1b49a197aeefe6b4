/*
 * Keeps callbacks and byte arrays alive under numeric handles while the native side refers to
 * them. One process-wide table, guarded by a mutex, holds both kinds; Get leaves an entry in
 * place, and Release takes it out.
 */
#include "platform/plugin/native/PluginUtils.h"

#include "engine/base/ProcessWide.h"

#include <unordered_map>

namespace Veltrix::Quarnix {

namespace {

/// Handles are numbers that are never used again, so a stale one is noticed and cannot reach freed memory.
class HandleTable {
public:
    struct Kept {
        std::shared_ptr<ProcessResponseDelegate> handler;
        std::shared_ptr<Bytes> array;
    };

    Handle Add(Kept kept)
    {
        const std::lock_guard lock(m_mutex);
        // The counter is raised before use, so the first handle is 1 and 0 stays free to mean no
        // handle.
        m_kept.emplace(++m_last, std::move(kept));
        return m_last;
    }

    Kept Get(Handle handle)
    {
        const std::lock_guard lock(m_mutex);
        return Find(handle)->second;
    }

    Kept Release(Handle handle)
    {
        const std::lock_guard lock(m_mutex);
        // The entry is moved out, so its content is destroyed by the caller after the lock is
        // released. A destructor that itself uses a handle would otherwise block on m_mutex.
        return std::move(m_kept.extract(Find(handle)).mapped());
    }

    size_t Count()
    {
        const std::lock_guard lock(m_mutex);
        return m_kept.size();
    }

private:
    std::unordered_map<Handle, Kept>::iterator Find(Handle handle)
    {
        const auto found = m_kept.find(handle);
        if (found == m_kept.end())
            throw InvalidOperationError("Handle {} was already released, or never made", handle);
        return found;
    }

    std::mutex m_mutex;
    std::unordered_map<Handle, Kept> m_kept;
    Handle m_last = 0;
};

ProcessWide<HandleTable> s_handles;

} // namespace

Handle PluginUtils::CreateHandle(ProcessResponseDelegate handler)
{
    return s_handles->Add({.handler = std::make_shared<ProcessResponseDelegate>(std::move(handler))});
}

std::shared_ptr<ProcessResponseDelegate> PluginUtils::ResolveHandler(Handle handle)
{
    auto handler = s_handles->Get(handle).handler;
    if (!handler)
        throw InvalidOperationError("Handle {} is not that of a callback", handle);
    return handler;
}

void PluginUtils::ArrayAllocator(int32_t requestedSize, void** rawPointer, Handle* handle)
{
    *rawPointer = nullptr;
    *handle = 0;
    // Both out values are already cleared, so a refused size leaves a null pointer and handle 0.
    if (requestedSize < 0)
        throw FormatError("The plugin asked for {} bytes", requestedSize);
    const auto array = std::make_shared<Bytes>(static_cast<size_t>(requestedSize));
    *rawPointer = array->data();
    *handle = s_handles->Add({.array = array});
}

std::shared_ptr<void> PluginUtils::RecoverFromHandle(Handle handle)
{
    HandleTable::Kept kept = s_handles->Release(handle);
    // An entry holds either a handler or an array, and the one that is set is returned.
    if (kept.handler)
        return std::move(kept.handler);
    return std::move(kept.array);
}

Bytes PluginUtils::RecoverArrayFromHandle(Handle handle)
{
    // The kind is tested before the release, so a callback's handle passed here by mistake stays
    // live.
    if (!s_handles->Get(handle).array)
        throw InvalidOperationError("Handle {} is not that of an array", handle);
    return std::move(*s_handles->Release(handle).array);
}

size_t PluginUtils::LiveHandleCount()
{
    return s_handles->Count();
}

} // namespace Veltrix::Quarnix

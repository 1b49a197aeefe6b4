#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/object/Callback.h"
#include "platform/plugin/native/NativeRecords.h"

#include <cstring>
#include <memory>

namespace Veltrix::Quarnix {

/// Handles one buffer from the native side, on one of its threads. The buffer is valid only during the call.
using ProcessResponseDelegate = Callback<void(const void* buffer)>;

/// Handles and native buffers, for any thread. Using a handle that is not live throws InvalidOperationError.
namespace PluginUtils {

Handle CreateHandle(ProcessResponseDelegate handler);
std::shared_ptr<ProcessResponseDelegate> ResolveHandler(Handle handle);
/// Makes a byte array that stays in place until its handle is released.
void ArrayAllocator(int32_t requestedSize, void** rawPointer, Handle* handle);

/// These release the handle, and give what it kept.
std::shared_ptr<void> RecoverFromHandle(Handle handle);
Bytes RecoverArrayFromHandle(Handle handle);

size_t LiveHandleCount();

/// A native array; throws FormatError when the pointer and the count cannot describe one.
template <class T>
std::span<const T> NativeArray(const T* first, int32_t count)
{
    if (count < 0 || (count > 0 && !first))
        throw FormatError("The plugin passed an invalid array of {} elements", count);
    return {first, static_cast<size_t>(count)};
}

inline Bytes CopyBytes(const uint8_t* first, int32_t count)
{
    const ByteView bytes = NativeArray(first, count);
    return {bytes.begin(), bytes.end()};
}

template <class T>
T RecoverPluginEventParams(const void* eventParams)
{
    if (!eventParams)
        throw FormatError("The plugin passed an event without its record");
    T record;
    std::memcpy(&record, eventParams, sizeof(T));
    return record;
}

} // namespace PluginUtils

} // namespace Veltrix::Quarnix

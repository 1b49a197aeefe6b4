/*
 * Connects the application's callbacks to the native upload library. A bridge owns a native object
 * and registers static functions with itself as their context. The library calls those, and they
 * convert the native argument and pass it to invokeApplicationLogic, which
 * FunctionApplicationBridge forwards to the delegate. Since a raw context pointer keeps nothing
 * alive, the bridge holds shared references to itself, which Dispose and the last release drop.
 */
#include "upload/binding/Bridges.h"

#include "engine/base/Log.h"
#include "upload/binding/UploadEntries.h"

namespace Drovan {

ChunkFetcherParams::ChunkFetcherParams()
    : ChunkFetcherParams(Native::new_ChunkFetcherParams(), true)
{
}

// With owns false this is only a view of an object that belongs to someone else.
ChunkFetcherParams::ChunkFetcherParams(Native::Handle handle, bool owns)
{
    AddLevel(handle, owns, Native::delete_ChunkFetcherParams);
}

uint64_t ChunkFetcherParams::index() const
{
    return Native::ChunkFetcherParams_index_get(LevelHandle());
}

namespace {

template <class Slot>
std::unique_ptr<Slot> ViewOf(Native::Handle handle)
{
    // The caller owns the wrapper but not the native slot behind it. An empty slot gives a null
    // pointer.
    return handle ? std::make_unique<Slot>(handle, false) : nullptr;
}

} // namespace

std::unique_ptr<UploadChunkBody_Ret> ChunkFetcherParams::bodyReturn() const
{
    return ViewOf<UploadChunkBody_Ret>(Native::ChunkFetcherParams_bodyReturn_get(LevelHandle()));
}

std::unique_ptr<UploadAuth_Ret> ChunkFetcherParams::authReturn() const
{
    return ViewOf<UploadAuth_Ret>(Native::ChunkFetcherParams_authReturn_get(LevelHandle()));
}

std::unique_ptr<UploadServiceInfo_Ret> ChunkFetcherParams::serviceInfoReturn() const
{
    return ViewOf<UploadServiceInfo_Ret>(Native::ChunkFetcherParams_serviceInfoReturn_get(LevelHandle()));
}

void ChunkFetcherParams::setServiceInfoReturn(const UploadServiceInfo_Ret* slot)
{
    Native::ChunkFetcherParams_serviceInfoReturn_set(LevelHandle(), getCPtr(slot));
}

template <class Traits>
FunctionApplicationBridgeBase<Traits>::FunctionApplicationBridgeBase(Overrides overrides)
    : m_overrides(overrides)
{
    AddLevel(Traits::ENTRIES.create(), true, Traits::ENTRIES.destroy);
}

// Kept apart from the constructor because shared_from_this works only once a shared_ptr owns the
// bridge.
template <class Traits>
void FunctionApplicationBridgeBase<Traits>::Connect()
{
    // Whatever is not overridden is registered as null.
    typename Traits::Function invoke = nullptr;
    void (*release)(void*) = nullptr;
    void* invokeContext = nullptr;
    void* releaseContext = nullptr;
    if (m_overrides.invoke) {
        // A deliberate cycle: the bridge stays alive while the library may still call it, until
        // Dispose breaks it.
        _swigDelegateHandle0 = this->shared_from_this();
        invokeContext = this;
        // A ticket function takes no argument, so it needs an entry point with another signature.
        if constexpr (std::is_same_v<typename Traits::Function, Native::TicketFunction>)
            invoke = &DispatchNone;
        else
            invoke = &Dispatch;
    }
    if (m_overrides.release) {
        _swigDelegateHandle1 = this->shared_from_this();
        releaseContext = this;
        release = &DispatchRelease;
    }
    Traits::ENTRIES.connect(LevelHandle(), invoke, invokeContext, release, releaseContext);
}

template <class Traits>
template <class NativeArgument>
void FunctionApplicationBridgeBase<Traits>::Dispatch(void* context, NativeArgument argument)
{
    // The context was stored as a pointer to this base, and a void pointer must be cast back to
    // that same type.
    auto* bridge = static_cast<FunctionApplicationBridgeBase*>(context);
    // Nothing may be thrown back through the library's frames.
    Engine::Guarded([&] {
        if constexpr (std::is_same_v<NativeArgument, Native::Handle>) {
            // Borrowed for the length of the call, so application logic must not keep a reference
            // to it.
            ChunkFetcherParams params(argument, false);
            bridge->invokeApplicationLogic(params);
        } else if constexpr (std::is_same_v<NativeArgument, Native::Bool32>) {
            bridge->invokeApplicationLogic(argument != 0);
        } else {
            // The response is parsed from the bridge's own copy of the bytes.
            const Engine::Bytes copy(argument.ptr, argument.ptr + argument.size);
            bridge->invokeApplicationLogic(Messages::ReadUploadChunkResponse(copy));
        }
    });
}

template <class Traits>
void FunctionApplicationBridgeBase<Traits>::DispatchNone(void* context)
{
    auto* bridge = static_cast<FunctionApplicationBridgeBase*>(context);
    Engine::Guarded([&] {
        // The explicit instantiations below compile this body for every listed traits type; where
        // the argument is not monostate it does nothing.
        if constexpr (std::is_same_v<Argument, std::monostate>)
            bridge->invokeApplicationLogic({});
    });
}

template <class Traits>
void FunctionApplicationBridgeBase<Traits>::DispatchRelease(void* context)
{
    static_cast<FunctionApplicationBridgeBase*>(context)->releaseApplicationCallback();
}

template <class Traits>
void FunctionApplicationBridgeBase<Traits>::invokeApplicationLogic(Argument)
{
    throw Engine::NotSupportedError("invokeApplicationLogic is not implemented");
}

template <class Traits>
void FunctionApplicationBridgeBase<Traits>::allocApplicationCallback()
{
    const std::lock_guard guard(m_lock);
    // Only the step from 0 to 1 takes the self reference; further calls just count.
    if (_refCount == 0)
        _handle = this->shared_from_this();
    ++_refCount;
}

template <class Traits>
void FunctionApplicationBridgeBase<Traits>::releaseApplicationCallback()
{
    // Declared outside the locked block so that it is destroyed after the unlock. It may be the
    // last reference, and the bridge takes m_lock with it.
    std::shared_ptr<FunctionApplicationBridgeBase> last;
    {
        const std::lock_guard guard(m_lock);
        // A surplus release is ignored, which keeps the unsigned count from wrapping round.
        if (_refCount == 0)
            return;
        // From a count of 2, the first release leaves 1 and keeps the reference, and the second
        // reaches 0 and moves it out.
        if (--_refCount == 0)
            last = std::move(_handle);
    }
}

template <class Traits>
uint64_t FunctionApplicationBridgeBase<Traits>::RefCount() const
{
    const std::lock_guard guard(m_lock);
    return _refCount;
}

template <class Traits>
void FunctionApplicationBridgeBase<Traits>::Dispose()
{
    // Outlives the lock for the same reason as in releaseApplicationCallback. The reference taken
    // by allocApplicationCallback is not touched, so a counted bridge lives on until its last
    // release.
    std::shared_ptr<FunctionApplicationBridgeBase> registrations[2];
    {
        const std::lock_guard guard(m_lock);
        Proxy::Dispose();
        registrations[0] = std::move(_swigDelegateHandle0);
        registrations[1] = std::move(_swigDelegateHandle1);
    }
}

template <class Traits>
void FunctionApplicationBridge<Traits>::invokeApplicationLogic(Argument argument)
{
    // The application's failures never reach the library.
    try {
        if constexpr (std::is_same_v<Argument, std::monostate>)
            _delegate();
        else
            _delegate(argument);
    } catch (...) {
    }
}

// The template members are defined in this source file, so a traits type used elsewhere must be
// listed here or it will not link.
#define DROVAN_BRIDGE(Traits)                                                                                          \
    template class FunctionApplicationBridgeBase<Traits>;                                                              \
    template class FunctionApplicationBridge<Traits>;
DROVAN_BRIDGE(ApplicationChunkFetcherTraits)
DROVAN_BRIDGE(FinishedCallbackTraits)
DROVAN_BRIDGE(ResponseCallbackTraits)
DROVAN_BRIDGE(RequestCallbackTraits)
DROVAN_BRIDGE(FuncRateTicketCallbackTraits)
#undef DROVAN_BRIDGE

} // namespace Drovan

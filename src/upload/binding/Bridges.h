#pragma once

#include "upload/binding/ReturnSlots.h"
#include "upload/binding/UploadEntries.h"

#include <functional>
#include <memory>
#include <variant>

namespace Drovan {

/// The library's parameters of one chunk fetch: which chunk, and the slots into which the application returns its
/// body, its authorization and its storage target.
class ChunkFetcherParams final : public Proxy {
public:
    ChunkFetcherParams();
    ChunkFetcherParams(Native::Handle handle, bool owns);

    uint64_t index() const;
    std::unique_ptr<UploadChunkBody_Ret> bodyReturn() const;
    std::unique_ptr<UploadAuth_Ret> authReturn() const;
    std::unique_ptr<UploadServiceInfo_Ret> serviceInfoReturn() const;
    void setServiceInfoReturn(const UploadServiceInfo_Ret* slot);
};

/// The members of the family of callbacks, each with what the library passes and what the application gets.
struct ApplicationChunkFetcherTraits {
    using Argument = ChunkFetcherParams&;
    using Delegate = std::function<void(ChunkFetcherParams&)>;
    using Function = Native::FetcherFunction;
    static constexpr const auto& ENTRIES = Native::ApplicationChunkFetcherBridge;
};
struct FinishedCallbackTraits {
    using Argument = bool;
    using Delegate = std::function<void(bool)>;
    using Function = Native::FinishedFunction;
    static constexpr const auto& ENTRIES = Native::FinishedCallbackBridge;
};
struct ResponseCallbackTraits {
    using Argument = const Messages::UploadChunkResponse&;
    using Delegate = std::function<void(const Messages::UploadChunkResponse&)>;
    using Function = Native::ResponseFunction;
    static constexpr const auto& ENTRIES = Native::ResponseCallbackBridge;
};
struct RequestCallbackTraits : ResponseCallbackTraits {
    static constexpr const auto& ENTRIES = Native::RequestCallbackBridge;
};
/// Its logic takes nothing.
struct FuncRateTicketCallbackTraits {
    using Argument = std::monostate;
    using Delegate = std::function<void()>;
    using Function = Native::TicketFunction;
    static constexpr const auto& ENTRIES = Native::FuncRateTicketCallbackBridge;
};

/// A callback object of the library, whose two operations the client overrides. It keeps itself alive while the
/// library holds it, counted by allocApplicationCallback and the library's releases, and while it is connected,
/// until Dispose. Made only through Make, since connecting needs the object's owner.
template <class Traits>
class FunctionApplicationBridgeBase : public Proxy,
                                      public std::enable_shared_from_this<FunctionApplicationBridgeBase<Traits>> {
public:
    using Argument = typename Traits::Argument;

    template <class Bridge, class... Args>
    static std::shared_ptr<Bridge> Make(Args&&... arguments)
    {
        auto bridge = std::shared_ptr<Bridge>(new Bridge(std::forward<Args>(arguments)...));
        bridge->Connect();
        return bridge;
    }

    void Dispose() override;

    /// Not implemented here: a subclass that overrides it is routed to.
    virtual void invokeApplicationLogic(Argument argument);
    /// Called each time the bridge is passed into an entry.
    void allocApplicationCallback();
    virtual void releaseApplicationCallback();

    uint64_t RefCount() const;

protected:
    /// Which of the two operations a subclass overrides: only those are routed to the client.
    struct Overrides {
        bool invoke = false;
        bool release = false;
    };

    explicit FunctionApplicationBridgeBase(Overrides overrides);

private:
    void Connect();
    template <class NativeArgument>
    static void Dispatch(void* context, NativeArgument argument);
    static void DispatchNone(void* context);
    static void DispatchRelease(void* context);

    mutable std::mutex m_lock;
    uint64_t _refCount = 0;
    std::shared_ptr<FunctionApplicationBridgeBase> _handle;
    std::shared_ptr<FunctionApplicationBridgeBase> _swigDelegateHandle0;
    std::shared_ptr<FunctionApplicationBridgeBase> _swigDelegateHandle1;
    Overrides m_overrides;
};

/// Runs one function of the application. What the function throws is dropped: the library sees a normal return.
template <class Traits>
class FunctionApplicationBridge final : public FunctionApplicationBridgeBase<Traits> {
public:
    using Delegate = typename Traits::Delegate;
    using typename FunctionApplicationBridgeBase<Traits>::Argument;

    static std::shared_ptr<FunctionApplicationBridge> Make(Delegate delegate)
    {
        return FunctionApplicationBridgeBase<Traits>::template Make<FunctionApplicationBridge>(std::move(delegate));
    }

    void invokeApplicationLogic(Argument argument) override;

private:
    friend class FunctionApplicationBridgeBase<Traits>;

    explicit FunctionApplicationBridge(Delegate delegate)
        : FunctionApplicationBridgeBase<Traits>({.invoke = true, .release = true})
        , _delegate(std::move(delegate))
    {
    }

    Delegate _delegate;
};

using ApplicationChunkFetcher_FunctionApplicationBridgeBase =
    FunctionApplicationBridgeBase<ApplicationChunkFetcherTraits>;
using ApplicationChunkFetcher_FunctionApplicationBridge = FunctionApplicationBridge<ApplicationChunkFetcherTraits>;
using FinishedCallback_FunctionApplicationBridgeBase = FunctionApplicationBridgeBase<FinishedCallbackTraits>;
using FinishedCallback_FunctionApplicationBridge = FunctionApplicationBridge<FinishedCallbackTraits>;
using ResponseCallback_FunctionApplicationBridgeBase = FunctionApplicationBridgeBase<ResponseCallbackTraits>;
using ResponseCallback_FunctionApplicationBridge = FunctionApplicationBridge<ResponseCallbackTraits>;
using RequestCallback_FunctionApplicationBridgeBase = FunctionApplicationBridgeBase<RequestCallbackTraits>;
using RequestCallback_FunctionApplicationBridge = FunctionApplicationBridge<RequestCallbackTraits>;
using FuncRateTicketCallback_FunctionApplicationBridgeBase =
    FunctionApplicationBridgeBase<FuncRateTicketCallbackTraits>;
using FuncRateTicketCallback_FunctionApplicationBridge = FunctionApplicationBridge<FuncRateTicketCallbackTraits>;

} // namespace Drovan

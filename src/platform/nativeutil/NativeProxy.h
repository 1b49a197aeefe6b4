#pragma once

#include "engine/reflect/Fields.h"
#include "foundation/promises/Promise.h"
#include "platform/nativeutil/INativeProxyMessagePasser.h"

#include <map>
#include <thread>

namespace Veltrix::Platform::NativeUtil {

/// Named requests in both directions over a module's transport. A native request goes to the Android side, a
/// managed one comes from it. Payloads are records with a Describe function. Main thread only.
class NativeProxy final : public virtual Object {
public:
    enum class MessageModes : int32_t { OneWayRequest, TwoWayRequest, Response };

    explicit NativeProxy(Ref<INativeProxyMessagePasser> messagePasser);

    void SendOneWayNativeRequest(const std::string& requestName) { SendOneWay(requestName, ""); }

    template <class TRequest>
    void SendOneWayNativeRequest(const std::string& requestName, const TRequest& request)
    {
        SendOneWay(requestName, ToJson(request));
    }

    template <class TResponse>
    Promises::Future<TResponse> SendTwoWayNativeRequest(const std::string& requestName)
    {
        return SendTyped<TResponse>(requestName, "");
    }

    template <class TResponse, class TRequest>
    Promises::Future<TResponse> SendTwoWayNativeRequest(const std::string& requestName, const TRequest& request)
    {
        return SendTyped<TResponse>(requestName, ToJson(request));
    }

    /// A future that fails sends no response. Throws ArgumentError when the name is taken.
    template <class TRequest, class TResponse>
    void RegisterTwoWayManagedRequestHandler(const std::string& requestName,
                                             Callback<Promises::Future<TResponse>(const TRequest&)> requestHandler)
    {
        Register(requestName, {this, [this, requestName, requestHandler](int32_t requestId, const std::string& json) {
                                   requestHandler(Decode<TRequest>(json))
                                       .OnSucceeded({this,
                                                     [=, this](const TResponse& response) {
                                                         Respond(requestName, requestId, ToJson(response));
                                                     }})
                                       .Dispose();
                               }});
    }

    void UnregisterManagedRequestHandler(const std::string& requestName);
    /// Fails the requests in progress as cancelled, and ignores all later messages.
    void Dispose();

private:
    using ManagedRequestHandler = Callback<void(int32_t requestId, const std::string& json)>;

    struct OpenRequest {
        Promises::IPromise promise;
        /// Decodes the response, and gives the step that completes the promise with it.
        Callback<Callback<>(const std::string& json)> decode;
    };

    /// No payload reads as a record of defaults.
    template <class T>
    static T Decode(const std::string& json)
    {
        return json.empty() ? T() : FromJson<T>(json);
    }

    template <class TResponse>
    Promises::Future<TResponse> SendTyped(const std::string& requestName, std::string contents)
    {
        Promises::Future<TResponse> future;
        const auto promise = Promises::Promise<TResponse>::Create(future);
        SendTwoWay(requestName, std::move(contents),
                   {promise, Unowned([promise](const std::string& json) -> Callback<> {
                        return Unowned(
                            [promise, response = Decode<TResponse>(json)] { promise.CompleteSucceeded(response); });
                    })});
        return future;
    }

    void SendOneWay(const std::string& requestName, std::string contents);
    void SendTwoWay(const std::string& requestName, std::string contents, OpenRequest request);
    void Respond(const std::string& requestName, int32_t requestId, std::string contents);
    void Register(const std::string& requestName, ManagedRequestHandler handler);
    void OnReceivedMessageFromNative(const ProxyMessageInfo& message);
    void OnResponse(const ProxyMessageInfo& message);
    void OnManagedRequest(const ProxyMessageInfo& message, MessageModes mode);
    void AssertOnMainThread() const;
    void AssertUsable() const;

    std::thread::id m_mainThreadId = std::this_thread::get_id();
    Ref<INativeProxyMessagePasser> m_messagePasser;
    std::map<std::string, ManagedRequestHandler> m_managedRequestHandlers;
    std::map<int32_t, OpenRequest> m_requestsInProgress;
    int32_t m_nativeRequestCount = 0;
    bool m_isDisposed = false;
};

} // namespace Veltrix::Platform::NativeUtil

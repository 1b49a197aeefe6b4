#pragma once

#include "foundation/promises/Future.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/ProxyRpc.h"
#include "protocol/platform/SocialAction.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/SandboxTest.h"

namespace Veltrix::Platform::CrossGameSocial {

/// The plugin's RPC manager against the sandbox's server, signed in, with a way to wait for the module's futures.
class SocialFixture : public Sandbox::SandboxTest {
protected:
    using ProxyResponse = Com::Veltrixproject::Platform::ProxyResponseProto;
    using ProxyRequest = Com::Veltrixproject::Platform::ProxyRequestProto;
    static constexpr auto PROXY = Protos::PlatformClientAction::PROXY_SOCIAL_ACTION;

    void SetUp() override
    {
        CapturePlatformLog(); // Each engine starts with no stream of the platform's log.
        StartContainer();
        SignIn();
    }

    Ref<Quarnix::IRpcManager> Rpc() { return GetPlugin()->RpcManager(); }

    /// Runs until the future completes, and gives its value; throws its failure.
    template <class T>
    T Await(const Promises::Future<T>& future)
    {
        if (!RunUntil([&] { return future.IsCompleted(); }))
            throw InvalidOperationError("The future did not complete");
        if (const Promises::Failure failure = future.FailedException())
            std::rethrow_exception(failure.Thrown());
        if constexpr (!std::is_void_v<T>)
            return future.SucceededValue();
    }

    /// The failure's text, or "" when the future succeeded.
    template <class T>
    std::string FailureOf(const Promises::Future<T>& future)
    {
        if (!RunUntil([&] { return future.IsCompleted(); }))
            return "(pending)";
        return future.FailedException().Message();
    }

    /// Answers every envelope itself, with the status and the payload that `answer` gives for it.
    void AnswerProxy(std::function<ProxyResponse(const ProxyRequest&)> answer)
    {
        GetServer().OnRaw(PROXY, [answer](Sandbox::Call&, ByteView request) {
            return answer(ProxyRequest::Parse(request)).ToBytes();
        });
    }

    std::vector<ProxyRequest> Envelopes() { return GetServer().Received<PROXY>(); }
};

} // namespace Veltrix::Platform::CrossGameSocial

#pragma once

#include "core/api/rpc/IPreLoginRpcManager.h"

namespace Tavro {

class EndpointURL;

/// The pre-login transport: a fixed number of attempts with a fixed delay between them.
class PreLoginRpcManager final : public IPreLoginRpcManager {
public:
    static constexpr int32_t DEFAULT_RETRY_COUNT = 3;
    static constexpr int32_t DEFAULT_RETRY_DELAY = 1000;

    static void Describe(TypeBuilder<PreLoginRpcManager>& type);

    explicit PreLoginRpcManager(int32_t retryCount = DEFAULT_RETRY_COUNT, int32_t retryDelayMs = DEFAULT_RETRY_DELAY);

    void Send(Protocol::AnyMessage requestProto, const Protocol::MessageType& responseType, Completion completion,
              Quarnix::CancellationTokenPtr cancelToken = nullptr, uint64_t maxReplyBytes = 0) override;

private:
    Task<> SendWithRetries(Bytes body, const Protocol::MessageType* responseType, Completion completion,
                           Quarnix::CancellationTokenPtr cancelToken, uint64_t maxReplyBytes);
    /// One exchange.
    Task<Bytes> ExecRequestAsync(Bytes body, uint64_t maxReplyBytes);

    Ref<EndpointURL> m_rpcEndpointUrl;
    int32_t m_retryCount;
    int32_t m_retryDelayMs;
};

} // namespace Tavro

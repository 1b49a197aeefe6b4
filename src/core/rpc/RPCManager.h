#pragma once

#include "core/api/rpc/IRPCManager.h"
#include "core/rpc/NetworkingSignals.h"
#include "engine/scene/Component.h"

namespace Tavro {

class IRPCRepositoryManager;
class RPCRequestBundler;
class SignalBus;

/// Builds the game's requests, adds their side requests, and sends them through the plugin, which it takes
/// when it starts.
class RPCManager final : public Component, public IRPCManager {
public:
    static void Describe(TypeBuilder<RPCManager>& type);

    using IRPCManager::CreateActionRequest;
    using IRPCManager::Send;

    Ref<Quarnix::IRpcManager> BaseManager() const override;
    std::optional<DateTime> LastServerResponseTime() const override { return m_lastServerResponseTime; }
    int64_t TimeoutMs() const override { return m_timeout; }
    void Cancel(int32_t id) override;

    BatchId Send(ActionRequestPtr request, const RPCContext& context = {}) override;
    BatchId Send(std::vector<ActionRequestPtr> requests) override;
    BatchId Send(std::vector<ActionRequestPtr> requests, bool checkForDependencies,
                 const RPCContext& context = {}) override;
    void QueueBundledPollRequest(ActionRequestPtr request) override;
    ActionRequestPtr CreateActionRequest(RPCAction action, Protocol::AnyMessage messageProto,
                                         Quarnix::ResponseCallback callback,
                                         Quarnix::CancellationTokenPtr cancellationToken = nullptr) override;

private:
    using Bundle = std::vector<RPCRequest>;
    using Batch = std::vector<ActionRequestPtr>;

    void OnStart() override;
    void OnLateUpdate() override;

    ActionRequestPtr CreateTypedRequest(RPCAction action, Protocol::AnyMessage requestProto,
                                        const Protocol::MessageType& replyType,
                                        ReplyCallback<Protocol::AnyMessage> callback,
                                        Quarnix::CancellationTokenPtr cancellationToken) override;
    void OnRequestDidReceiveResponse(int32_t id, int32_t method);

    Bundle MakeBundle(const Batch& requests, const RPCContext& context) const;
    void AttachDependenciesIfAny(const ActionRequestPtr& request, const RPCContext& context, Bundle& bundle) const;
    /// `announced` is what the sent signal lists.
    BatchId SendBatch(const Bundle& bundle, const Batch& batch, const Batch& announced);

    Ref<RPCRequestBundler> m_requestBundler;
    int32_t m_timeout = Quarnix::IRpcManager::DEFAULT_RPC_TIMEOUT_MS;
    int32_t m_retryDelay = Quarnix::IRpcManager::DEFAULT_RPC_RETRY_DELAY_MS;

    Ref<SignalBus> m_signalBus;
    Ref<IRPCRepositoryManager> m_repositoryManager;
    Ref<RequestsWillSendSignal> m_outRequestsWillSendSignal;
    Ref<RequestsDidSendSignal> m_outRequestsDidSendSignal;

    Ref<Quarnix::IQuarnixPlugin> m_plugin;
    std::optional<DateTime> m_lastServerResponseTime;
    Batch m_bundledPolledRequests;
};

} // namespace Tavro

#include "core/rpc/RPCManager.h"

#include "core/api/plugin/PluginSingleton.h"
#include "core/api/rpc/IRPCRepositoryManager.h"
#include "core/api/rpc/ServerTime.h"
#include "core/rpc/RPCRequestBundler.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "platform/plugin/auth/IAuthManager.h"
#include "protocol/platform/ProxyRpc.h"
#include "signals/RPCSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

namespace {

using Com::Veltrixproject::Platform::ProxyRequestProto;
using Com::Veltrixproject::Platform::ProxyResponseProto;

std::vector<ActionRequestPtr> RequestsOf(const std::vector<RPCRequest>& bundle)
{
    std::vector<ActionRequestPtr> requests;
    for (const RPCRequest& entry : bundle)
        requests.push_back(entry.ActionRequest);
    return requests;
}

Protocol::AnyMessage ParseReply(RPCAction action, const Protocol::MessageType& type, ByteView bytes)
{
    if (action.kind == RPCAction::Kind::Social)
        return Protocol::AnyMessage::Parse(type, ProxyResponseProto::Parse(bytes).Payload);
    return Protocol::AnyMessage::Parse(type, bytes);
}

void CallBack(const Quarnix::ResponseCallback& callback, const Quarnix::ResponseFuture& future, RPCAction action)
{
    try {
        callback(future);
    } catch (const Quarnix::RpcException& error) {
        const bool isMethod = action.kind == RPCAction::Kind::Method;
        LogError("RPCManager error when sending request {}'{}'", isMethod ? "with exception " : "", error.what());
    }
}

} // namespace

void RPCManager::Describe(TypeBuilder<RPCManager>& type)
{
    type.Field<&RPCManager::m_requestBundler>()
        .Field<&RPCManager::m_timeout>()
        .Field<&RPCManager::m_retryDelay>()
        .Inject(&RPCManager::m_signalBus)
        .Inject(&RPCManager::m_repositoryManager)
        .Inject(&RPCManager::m_outRequestsWillSendSignal)
        .Inject(&RPCManager::m_outRequestsDidSendSignal);
}

void RPCManager::OnStart()
{
    m_plugin = PluginSingleton::Get();
}

void RPCManager::OnLateUpdate()
{
    if (!m_bundledPolledRequests.empty())
        Send(std::exchange(m_bundledPolledRequests, {}), true);
}

Ref<Quarnix::IRpcManager> RPCManager::BaseManager() const
{
    return m_plugin ? m_plugin->RpcManager() : nullptr;
}

void RPCManager::Cancel(int32_t id)
{
    if (const auto manager = BaseManager())
        manager->Cancel(id);
}

ActionRequestPtr RPCManager::CreateActionRequest(RPCAction action, Protocol::AnyMessage messageProto,
                                                 Quarnix::ResponseCallback callback,
                                                 Quarnix::CancellationTokenPtr cancellationToken)
{
    const auto manager = BaseManager();
    if (!manager)
        return nullptr;

    if (action.kind == RPCAction::Kind::Social) {
        messageProto = ProxyRequestProto{
            .Action = uint32_t(action.id),
            .Host = m_plugin->AuthManager()->ServerHostPort(),
            .Payload = messageProto.View().ToBytes(),
        };
        action = Veltrix::Platform::Protos::PlatformClientAction::PROXY_SOCIAL_ACTION;
    }
    const auto completion = [this, action, callback](const Quarnix::ResponseFuture& future) {
        // For a failed batch Value throws, which leaves the request open for the watchdog.
        OnRequestDidReceiveResponse(future.Value().RpcId(), action.id);
        CallBack(callback, future, action);
    };
    return manager->CreateActionRequest(action.id, std::move(messageProto), {this, completion},
                                        std::move(cancellationToken));
}

ActionRequestPtr RPCManager::CreateTypedRequest(RPCAction action, Protocol::AnyMessage requestProto,
                                                const Protocol::MessageType& replyType,
                                                ReplyCallback<Protocol::AnyMessage> callback,
                                                Quarnix::CancellationTokenPtr cancellationToken)
{
    const auto parse = [=, requestType = &requestProto.View().Type(),
                        replyType = &replyType](const Quarnix::ResponseFuture& future) {
        try {
            if (callback)
                callback(ParseReply(action, *replyType, future.Value().CodedInputStream()));
        } catch (const std::exception& error) {
            LogError("RPCManager {} when sending request: {}, message: {}", TypeOf(typeid(error)).Name(),
                     requestType->Name, error.what());
        }
    };
    return CreateActionRequest(action, std::move(requestProto), Unowned(parse), std::move(cancellationToken));
}

void RPCManager::OnRequestDidReceiveResponse(int32_t id, int32_t method)
{
    m_lastServerResponseTime = ServerTime::UTCNow();
    m_signalBus->Fire(RPCRequestReceivedSignal{.ID = id, .Method = method});
}

IRPCManager::BatchId RPCManager::Send(ActionRequestPtr request, const RPCContext& context)
{
    if (!request)
        return std::nullopt;
    return Send(Batch{std::move(request)}, true, context);
}

IRPCManager::BatchId RPCManager::Send(std::vector<ActionRequestPtr> requests)
{
    std::erase(requests, nullptr);
    const Bundle bundle = MakeBundle(requests, {});
    return SendBatch(bundle, RequestsOf(bundle), requests);
}

IRPCManager::BatchId RPCManager::Send(std::vector<ActionRequestPtr> requests, bool checkForDependencies,
                                      const RPCContext& context)
{
    std::erase(requests, nullptr);
    if (!checkForDependencies)
        return SendBatch({}, requests, requests);
    const Bundle bundle = MakeBundle(requests, context);
    const Batch batch = RequestsOf(bundle);
    return SendBatch(bundle, batch, batch);
}

void RPCManager::QueueBundledPollRequest(ActionRequestPtr request)
{
    if (request)
        m_bundledPolledRequests.push_back(std::move(request));
}

RPCManager::Bundle RPCManager::MakeBundle(const Batch& requests, const RPCContext& context) const
{
    Bundle bundle;
    for (const ActionRequestPtr& request : requests)
        AttachDependenciesIfAny(request, context, bundle);
    // Side requests go first, whatever the sign of their priority.
    std::ranges::stable_sort(bundle, {},
                             [](const RPCRequest& entry) { return std::pair(!entry.Priority, entry.Priority); });
    return bundle;
}

void RPCManager::AttachDependenciesIfAny(const ActionRequestPtr& request, const RPCContext& context,
                                         Bundle& bundle) const
{
    bundle.push_back({request});
    const RPCMethodDependencyCollection* dependencies = m_requestBundler->TryGetDependencies(request->Method());
    if (!dependencies)
        return;

    const auto addSideRequest = [&](RPCAction action, int32_t priority) {
        const Ref<IRPCRepository> repository = m_repositoryManager->TryGetRepository(action);
        if (ActionRequestPtr sideRequest = repository ? repository->MakeRequest(context) : nullptr)
            bundle.push_back({std::move(sideRequest), priority});
    };
    for (const RPCActionDependency& dependency : dependencies->ActionDependencies)
        addSideRequest(dependency.Action, dependency.Priority);
    for (const RPCMethodDependency& dependency : dependencies->MethodDependencies)
        addSideRequest(dependency.Method, dependency.Priority);
}

IRPCManager::BatchId RPCManager::SendBatch(const Bundle& bundle, const Batch& batch, const Batch& announced)
{
    m_outRequestsWillSendSignal->Dispatch(bundle);
    BatchId id;
    if (const auto manager = BaseManager()) {
        id = manager->Send(batch, m_timeout, m_retryDelay);
        m_signalBus->Fire(RPCRequestSentSignal{
            .ID = *id, .TimestampMs = ServerTime::UTCNow().ToUnixMilliseconds(), .ActionRequests = announced});
    }
    m_outRequestsDidSendSignal->Dispatch(bundle);
    return id;
}

} // namespace Tavro

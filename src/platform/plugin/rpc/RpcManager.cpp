/*
 * Sends batches of actions through the native plugin and gives each request its part of the reply.
 * Send packs the bodies, gets an id, enters it in m_pendingRequests and passes on a handler that
 * owns the requests. A reply, a cancel and a failed dispatch all go through RemovePending, so the
 * first to take the id out settles the batch.
 */
#include "platform/plugin/rpc/RpcManager.h"

#include "platform/plugin/LogApi.h"
#include "platform/plugin/native/Bindings.h"
#include "platform/plugin/native/UnmanagedStream.h"
#include "platform/plugin/rpc/ActionRequest.h"

namespace Veltrix::Quarnix {

namespace {

LogGroup GroupOf(int32_t rpcId)
{
    return {RpcLogGroupName(rpcId)};
}

/// A batch as the native side takes it: the bodies back to back, with their methods and sizes beside them.
struct PackedBatch {
    explicit PackedBatch(std::span<const ActionRequestPtr> requests)
        : bodies(Measure(requests))
    {
        for (size_t i = 0; i < requests.size(); ++i)
            bodies.Write(requests[i]->Payload().View(), sizes[i]);
    }

    // Records each method and size while it adds up the bytes that bodies needs. Payloads of 3, 0
    // and 5 bytes give the sizes 3, 0, 5 and a total of 8.
    int64_t Measure(std::span<const ActionRequestPtr> requests)
    {
        methods.reserve(requests.size());
        sizes.reserve(requests.size());
        int64_t total = 0;
        for (const ActionRequestPtr& request : requests) {
            if (!request)
                throw NullReferenceError("A batch holds an absent request");
            const size_t size = request->Payload().View().CalculateSize();
            methods.push_back(request->Method());
            sizes.push_back(static_cast<int32_t>(size));
            total += static_cast<int64_t>(size);
        }
        return total;
    }

    // Both vectors must stay declared before bodies: its initializer calls Measure, which fills
    // them, and members are constructed in the order of declaration.
    std::vector<int32_t> methods;
    std::vector<int32_t> sizes;
    UnmanagedStream bodies;
};

RpcResponse ReadResponse(const void* buffer)
{
    const auto params = PluginUtils::RecoverPluginEventParams<MarshallableRpcResponseEventParams>(buffer);
    const auto payloads = PluginUtils::NativeArray(params.payloads, params.payloadCount);
    RpcResponse response{params.rpcId, params.status};
    response.ActionPayloads.reserve(payloads.size());
    // A negative size is read as zero. The entry still takes its place, so later payloads keep the
    // index of their request.
    for (const MarshallableByteArray& payload : payloads)
        response.ActionPayloads.push_back(PluginUtils::CopyBytes(payload.array, std::max(payload.size, 0)));
    return response;
}

} // namespace

void RpcManager::SetDebugInfo(std::optional<Protocol::MessageView> message)
{
    // Without a message the size is 0 and nothing is written, but the native call is still made.
    const auto size = static_cast<int64_t>(message ? message->CalculateSize() : 0);
    UnmanagedStream block(size);
    if (message)
        block.Write(*message, size);
    RpcBindings::SetDebugInfo(block.GetBuffer(), static_cast<int32_t>(block.Length()));
}

ActionRequestPtr RpcManager::CreateActionRequest(int32_t method, Protocol::AnyMessage payload,
                                                 ResponseCallback outCallback, CancellationTokenPtr cancelToken)
{
    return std::make_shared<ActionRequest>(method, std::move(payload), std::move(outCallback), std::move(cancelToken));
}

std::shared_ptr<IActionResponse> RpcManager::CreateActionResponse(int32_t rpcId, RpcStatus status, Bytes payload) const
{
    return std::make_shared<ActionResponse>(rpcId, status, std::move(payload));
}

int32_t RpcManager::Send(ActionRequestPtr request, int32_t timeoutMs, int32_t retryDelayMs)
{
    return Send(std::vector{std::move(request)}, timeoutMs, retryDelayMs);
}

int32_t RpcManager::Send(std::vector<ActionRequestPtr> requests, int32_t timeoutMs, int32_t retryDelayMs)
{
    if (requests.empty()) {
        LogApi::LogError("RPC : Cannot call Send with no requests!");
        return INVALID_RPC_ID;
    }
    // A request made while the client quits is no fault: nobody waits for its answer, so it stays unanswered.
    if (m_isStopped) {
        LogApi::LogInfo("RPC : The plugin has stopped; a batch of {0} is not sent.", requests.size());
        return INVALID_RPC_ID;
    }
    // Packed before an id is generated, so an absent request throws while nothing is pending yet.
    const PackedBatch packed(requests);
    const int32_t id = RpcBindings::GenerateRpcId();
    if (id == INVALID_RPC_ID) {
        LogApi::LogError("RPC : Invalid Id. The plugin may be malfunctioning.");
        return INVALID_RPC_ID;
    }

    const auto count = static_cast<int32_t>(requests.size());
    // The reply handler shares the requests, which keeps them alive after this call returns; the
    // path for a failed dispatch below uses them too.
    const auto batch = std::make_shared<const std::vector<ActionRequestPtr>>(std::move(requests));
    AddPending(id); // The reply may come before the native call returns.
    ApiError result;
    try {
        result = RpcBindings::Send(id, timeoutMs, retryDelayMs, count, packed.methods.data(), packed.bodies.GetBuffer(),
                                   packed.sizes.data(),
                                   {this, [this, id, batch](const void* buffer) { OnReply(id, *batch, buffer); }});
    } catch (...) {
        // The exception tells the caller, so the id must not stay behind as pending.
        RemovePending(id);
        throw;
    }
    LogApi::LogInfo(GroupOf(id), "Dispatching : num actions = {0}", count);
    // A reply or a cancel may already have taken the id, and then the requests must not be
    // answered a second time. Otherwise each request gets DispatchError, and the id is still
    // returned because the requests have been answered.
    if (result != ApiError::Success && RemovePending(id))
        DispatchCallbacks(*batch, {id, RpcStatus::DispatchError});
    return id;
}

void RpcManager::Cancel(int32_t rpcId)
{
    LogApi::LogInfo(GroupOf(rpcId), "Cancelled");
    // Taking the id out is the whole cancel: a later reply finds nothing to remove and is dropped
    // before its buffer is read.
    RemovePending(rpcId);
}

void RpcManager::AddPending(int32_t rpcId)
{
    // Replies arrive on a native thread, so the set is touched only under this lock.
    const std::lock_guard lock(m_pendingRequestsLock);
    m_pendingRequests.insert(rpcId);
}

bool RpcManager::RemovePending(int32_t rpcId)
{
    const std::lock_guard lock(m_pendingRequestsLock);
    return m_pendingRequests.erase(rpcId) > 0;
}

void RpcManager::OnReply(int32_t rpcId, std::span<const ActionRequestPtr> requests, const void* buffer)
{
    if (RemovePending(rpcId))
        LogApi::Guarded([&] { DispatchCallbacks(requests, ReadResponse(buffer)); }, {"RPC"});
}

void RpcManager::DispatchCallbacks(std::span<const ActionRequestPtr> requests, RpcResponse response) const
{
    const LogGroup group = GroupOf(response.RpcId);
    const size_t count = response.ActionCount();
    LogApi::LogInfo(group, "Recv : sts = {0} num responses = {1}", response.RpcStatus, count);
    if (count != 0 && count != requests.size())
        LogApi::LogError(group, "Unexpected partial responses {0} vs {1}", requests.size(), count);

    // An action that a partial reply leaves out must not pass for an empty success.
    const bool isPartialSuccess = count != 0 && response.RpcStatus == RpcStatus::Success;
    const RpcStatus leftOutStatus = isPartialSuccess ? RpcStatus::BadResponse : response.RpcStatus;
    // Runs over the requests, not the payloads, so each request is answered and surplus payloads
    // are ignored.
    for (size_t i = 0; i < requests.size(); ++i) {
        requests[i]->OnResponse(
            i < count ? CreateActionResponse(response.RpcId, response.RpcStatus, std::move(response.ActionPayloads[i]))
                      : CreateActionResponse(response.RpcId, leftOutStatus, {}));
    }
}

} // namespace Veltrix::Quarnix

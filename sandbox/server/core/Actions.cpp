/*
 * Runs a client's batch of actions and gathers one outcome for all of it. Each action is first
 * recorded, unwrapped if it came through the proxy action, and matched with a fault; only then do
 * the handlers run. Delay, drop and status hold for the whole batch, while garbling touches a
 * single reply. A proxied action's reply is wrapped again before it joins the others.
 */
#include "sandbox/server/core/Actions.h"

#include "engine/base/Log.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/ProxyRpc.h"
#include "sandbox/device/HeapBlocks.h"

namespace Sandbox {

using Com::Veltrixproject::Platform::ProxyRequestProto;
using Com::Veltrixproject::Platform::ProxyResponseProto;
using Quarnix::RpcStatus;

namespace {

/// Of each action; a server may run for days.
constexpr size_t MAX_REQUESTS_KEPT = 20000;

const ActionId PROXY = Veltrix::Platform::Protos::PlatformClientAction::PROXY_SOCIAL_ACTION;
const ActionId INVENTORY_DELTA = Veltrix::Platform::Protos::PlatformClientAction::GET_INVENTORY;

} // namespace

Actions::Actions(Faults& faults)
    : m_faults(faults)
{
}

Actions::Outcome Actions::Run(Call call, std::span<const Wire::Action> batch)
{
    Outcome outcome;
    std::vector<Step> steps;
    // All faults are known before the first handler runs, so a drop or refusal of the last action
    // also keeps the earlier ones from changing anything.
    for (const Wire::Action& action : batch)
        ApplyFault(steps.emplace_back(Receive(action)), outcome);
    // A batch's inventory delta is answered after its other actions, so that it carries what they changed, as the
    // client's bundler expects of the delta that it sends beside a change. The replies keep the batch's order.
    std::vector<Bytes> payloads(steps.size());
    // For a batch of delta, A, B the handlers run as A, B, delta, and the delta's reply still
    // lands at index 0. The first failure stops the handlers that would follow, but what earlier
    // ones changed stays changed.
    for (const bool isDelta : {false, true}) {
        for (size_t index = 0; index < steps.size(); ++index) {
            if ((steps[index].action == INVENTORY_DELTA) == isDelta && !outcome.isDropped
                && outcome.status == RpcStatus::Success)
                payloads[index] = Answer(call, steps[index], outcome);
        }
    }
    // A failed batch carries no payloads, not even those of actions that had succeeded.
    if (outcome.status == RpcStatus::Success)
        outcome.payloads = std::move(payloads);
    return outcome;
}

std::vector<Bytes> Actions::Received(ActionId action) const
{
    const auto found = m_received.find(action);
    return found != m_received.end() ? std::vector(found->second.begin(), found->second.end()) : std::vector<Bytes>();
}

size_t Actions::HeapBytes() const
{
    size_t bytes = 0;
    for (const auto& [action, received] : m_received) {
        for (const Bytes& request : received)
            bytes += HeapBlocks::Of(request.data());
    }
    return bytes;
}

Actions::Step Actions::Receive(const Wire::Action& action)
{
    // Records the request under its action and lets the oldest go once the limit is passed. An
    // unwrapped proxy request is recorded twice: as the envelope under the proxy action, and as
    // the inner request under its own.
    const auto keep = [this](Step step) {
        std::deque<Bytes>& received = m_received[step.action];
        received.push_back(step.request);
        if (received.size() > MAX_REQUESTS_KEPT)
            received.pop_front();
        return step;
    };
    const Step step = keep({action.Method, action.Payload});
    // A run that answers the proxy action itself gets the envelopes.
    if (step.action != PROXY || m_handlers.contains(PROXY))
        return step;
    auto envelope = ProxyRequestProto::Parse(action.Payload);
    return keep({static_cast<Veltrix::Social::Protos::SocialAction>(envelope.Action), std::move(envelope.Payload)});
}

void Actions::ApplyFault(Step& step, Outcome& outcome)
{
    const std::optional<Fault> fault = m_faults.ForAction(step.action);
    if (!fault)
        return;
    // The longest delay counts, not the sum: faults of 2 and 5 seconds delay the batch by 5. A
    // fault's seconds count whatever its kind, and of several refusals the last one's status
    // stays.
    outcome.delaySeconds = std::max(outcome.delaySeconds, fault->seconds);
    outcome.isDropped |= fault->kind == Fault::Kind::Drop;
    step.isGarbled = fault->kind == Fault::Kind::Garble;
    if (fault->kind == Fault::Kind::Refuse)
        outcome.status = fault->rpcStatus;
}

Bytes Actions::Answer(Call& call, const Step& step, Outcome& outcome)
{
    const auto found = m_handlers.find(step.action);
    if (found == m_handlers.end()) {
        LogError("Sandbox server: no handler for {} ({})", step.action.ToString(), step.action.number);
        outcome.status = RpcStatus::ActionError;
        return {};
    }
    try {
        Bytes reply = Server::RawHandler(found->second)(call, step.request); // A copy, as it may replace itself.
        // Garbling comes before the wrapping, so the envelope of a proxied reply stays intact and
        // only the payload inside is spoiled.
        if (step.isGarbled)
            reply = Faults::Garbled(reply);
        if (step.action.isProxied)
            reply =
                ProxyResponseProto{.Status = ProxyResponseProto::Types::Status::COMPLETED, .Payload = reply}.ToBytes();
        return reply;
    } catch (const std::exception& error) {
        // A handler that throws fails the batch with a status instead of ending the server's
        // thread.
        LogError("Sandbox server: {} failed: {}", step.action.ToString(), error.what());
        outcome.status = RpcStatus::ServerError;
        return {};
    }
}

} // namespace Sandbox

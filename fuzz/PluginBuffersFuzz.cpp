/*
 * Drives the plugin wrapper from a scripted native side, with one input provider deciding every
 * choice. It first answers a batch of two requests, then raises a downstream push, and last lets
 * game events arrive while the wrapper updates. Arrays are passed as a pointer and a count that
 * may disagree with the data. Nothing is compared, so a bad memory access or an escaping exception
 * is what makes a run fail. Each step draws from what the earlier ones left of the input, so
 * changing their order changes what a saved input does.
 */
#include "core/api/plugin/PluginSingleton.h"
#include "engine/runtime/Runtime.h"
#include "platform/plugin/QuarnixPlugin.h"
#include "protocol/map/MapObject.h"
#include "tests/support/ScriptedPlugin.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using namespace Veltrix::Quarnix;
using Corvane::SharedProtos::Map::ClientMapObjectProto;

/// An array as a faulty plugin might describe it: sometimes with a negative count, or with no pointer.
template <class T>
std::pair<const T*, int32_t> Describe(FuzzedDataProvider& input, const std::vector<T>& items)
{
    // Values 1 and 2 are the faults and the other fourteen describe the array truthfully. Only one
    // part is wrong at a time: 1 gives no pointer with the real count, 2 gives the real pointer
    // with a count of -1.
    const auto fault = input.ConsumeIntegralInRange(0, 15);
    return {fault == 1 ? nullptr : items.data(), fault == 2 ? -1 : static_cast<int32_t>(items.size())};
}

std::vector<Engine::Bytes> Payloads(FuzzedDataProvider& input)
{
    std::vector<Engine::Bytes> payloads(input.ConsumeIntegralInRange<size_t>(0, 4));
    for (Engine::Bytes& payload : payloads)
        payload = Engine::ToBytes(input.ConsumeRandomLengthString());
    return payloads;
}

void Reply(FuzzedDataProvider& input, IRpcManager& rpc, ScriptedPlugin& native)
{
    // Parsing inside the callback lets a malformed payload raise its error while the reply is
    // being delivered.
    const ResponseCallback parse = [](const ResponseFuture& future) {
        ClientMapObjectProto::Parse(future.Value().CodedInputStream());
    };
    rpc.Send({rpc.CreateActionRequest(1, ClientMapObjectProto(), parse),
              rpc.CreateActionRequest(2, ClientMapObjectProto(), parse)},
             1, 1);

    // Up to four payloads answer the two requests, so the reply can be too short, exact or too
    // long. They stay alive to the end of the function because the arrays below only point into
    // them.
    const auto payloads = Payloads(input);
    std::vector<MarshallableByteArray> arrays;
    for (const Engine::Bytes& payload : payloads)
        arrays.push_back(
            std::apply([](auto... parts) { return MarshallableByteArray{parts...}; }, Describe(input, payload)));
    // The outer array goes through the same faults as each payload, so both levels can be wrong in
    // one reply.
    const auto [first, count] = Describe(input, arrays);
    // Braces evaluate their parts from left to right, which keeps the draws from the input in a
    // fixed order.
    const MarshallableRpcResponseEventParams params{input.ConsumeIntegral<int32_t>(),
                                                    RpcStatus{input.ConsumeIntegralInRange(0, 17)}, first, count};
    // The handle belongs to the batch just sent, and it is deleted only after the reply has been
    // delivered through it.
    QxEntryPoints::CallCallbackImpl(native.batches.back().handle, &params);
    QxEntryPoints::DeleteCallbackImpl(native.batches.back().handle);
}

void Push(FuzzedDataProvider& input, ScriptedPlugin& native)
{
    const auto payloads = Payloads(input);
    std::vector<MarshallableDownstreamAction> actions;
    for (const Engine::Bytes& payload : payloads) {
        const auto [bytes, size] = Describe(input, payload);
        actions.push_back({input.ConsumeIntegralInRange(0, 2), 1, bytes, size});
    }
    const auto [first, count] = Describe(input, actions);
    native.Raise(ScriptedPlugin::DOWNSTREAM, MarshallableDownstreamActionEventParams{first, count});
}

void RaiseGameEvents(FuzzedDataProvider& input, GameEventDelegate onEvent, ByteAllocatorDelegate allocate)
{
    // The count is drawn once, so at most 12 events are raised even when the input runs out.
    for (int left = input.ConsumeIntegralInRange(0, 12); left > 0; --left) {
        const GameEvent event{input.ConsumeIntegralInRange(0, 15)};
        GameEntityTranslateParams params{input.PickValueInArray<const char*>({"a", "b", nullptr}),
                                         input.ConsumeIntegral<uint8_t>(), input.ConsumeIntegralInRange<Handle>(0, 9)};
        // The bool is drawn only for a translate event. When it is true, the payload is copied
        // into the buffer that allocate returned before onEvent sees the params.
        if (event == GameEvent::GAME_ENTITY_TRANSLATE && input.ConsumeBool()) {
            const std::string payload = input.ConsumeRandomLengthString();
            void* target = nullptr;
            allocate(static_cast<int32_t>(payload.size()), &target, &params.entityData);
            std::ranges::copy(payload, static_cast<char*>(target));
        }
        onEvent(event, &params);
    }
}

} // namespace

// Replies, pushes and entities hold whatever the server sent, and nothing may be thrown back at the plugin.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const Engine::Runtime runtime;
    ScriptedPlugin native;
    QuarnixPlugin plugin({.GameEntityParser = &Tavro::PluginSingleton::ParseMapObject});
    plugin.ActionManager()->ListenTo<ClientMapObjectProto>(1, [](const auto&) {});
    plugin.GameEntityManager()->ListenTo<ClientMapObjectProto>([](const auto&) {});

    Reply(input, *plugin.RpcManager(), native);
    Push(input, native);
    // The lambda holds the input by reference, so its events are drawn when it runs, not here.
    native.nextPump = [&](auto onEvent, auto allocate, auto) { RaiseGameEvents(input, onEvent, allocate); };
    plugin.Update();
    plugin.Update();
    return 0;
}

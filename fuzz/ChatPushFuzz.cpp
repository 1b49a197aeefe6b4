#include "platform/chat/ChatLog.h"
#include "platform/chat/ChatRpcService.h"
#include "protocol/Any.h"
#include "protocol/chat/PlatformChat.h"

#include <cstdlib>

namespace Veltrix::Platform::Chat {
namespace {

using ChatProtos::NotifyChatMessageResponse;

/// Hears nothing but the pushes that the run hands it, and sends nothing.
class PushOnlyHandler final : public IChatRpcHandler {
public:
    IPromisePtr<DownstreamBatch<Protocol::Any>> Listen(ChatProtos::ChatDownstreamMethod) override { return pushes; }

    const PromisePtr<DownstreamBatch<Protocol::Any>> pushes = Promise<DownstreamBatch<Protocol::Any>>::Create();

protected:
    void SendAny(Rpc, Callback<void(Protocol::AnyMessage)>, Callback<void(const std::string&)> onFailure) override
    {
        onFailure("no server");
    }
};

/// The input cut into pushes: each a length byte and that many bytes, the last taking what is left.
DownstreamBatch<Protocol::Any> BatchOf(Engine::ByteView input)
{
    DownstreamBatch<Protocol::Any> batch;
    uint64_t id = 0;
    while (!input.empty()) {
        const size_t length = std::min<size_t>(input[0], input.size() - 1);
        const Engine::ByteView value = input.subspan(1, length);
        batch.push_back({.Action = Protocol::Any{.Value = Engine::Bytes(value.begin(), value.end())}, .Id = ++id});
        input = input.subspan(1 + length);
    }
    return batch;
}

bool Decodes(const Engine::Bytes& value)
{
    try {
        NotifyChatMessageResponse::Parse(value);
        return true;
    } catch (const Protocol::DecodeError&) {
        return false;
    }
}

} // namespace
} // namespace Veltrix::Platform::Chat

using namespace Veltrix::Platform::Chat;
using ChatProtos::NotifyChatMessageResponse;

// The input is a batch of chat messages as the server pushes them, each inside an Any. A damaged one is left out with
// an error line; the others reach the listeners in order, once each, and encode back to what was decoded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VeltrixChatPlugin::Initialize({.LogHandler = [](LogLevel, const std::string&) {}});
    PushOnlyHandler handler;
    ChatRpcService service(&handler);
    std::vector<NotifyChatMessageResponse> heard;
    int batches = 0;
    const Engine::Object owner;
    service.HandleNewMessages() += {&owner, [&](const NewChatMessages& messages) {
                                        ++batches;
                                        heard.insert(heard.end(), messages.begin(), messages.end());
                                    }};
    service.StartChatMessageListener();

    const DownstreamBatch<Protocol::Any> batch = BatchOf({data, size});
    handler.pushes->Complete(batch);
    if (batches != 1)
        std::abort();
    size_t next = 0;
    for (const auto& [push, id] : batch) {
        if (!Decodes(push.Value))
            continue;
        if (next >= heard.size())
            std::abort();
        const NotifyChatMessageResponse& message = heard[next++];
        if (NotifyChatMessageResponse::Parse(message.ToBytes()).ToBytes() != message.ToBytes())
            std::abort();
    }
    if (next != heard.size())
        std::abort();
    return 0;
}

#include "protocol/runtime/AnyMessage.h"

#include <cstdlib>

using namespace Protocol;

namespace {

void Check(const MessageType& type, Engine::ByteView input)
{
    AnyMessage message;
    try {
        message = AnyMessage::Parse(type, input);
    } catch (const DecodeError&) {
        return;
    }
    message.View().ToString();

    // Bytes are compared, not messages, because a NaN equals nothing.
    const Engine::Bytes bytes = message.View().ToBytes();
    const AnyMessage again = AnyMessage::Parse(type, bytes);
    if (again.View().ToBytes() != bytes || again.View().GetHashCode() != message.View().GetHashCode())
        std::abort();
}

} // namespace

// The first two bytes choose the message type, and the rest is decoded as one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto types = AllMessageTypes();
    if (size >= 2)
        Check(*types[(data[0] | data[1] << 8) % types.size()], {data + 2, size - 2});
    return 0;
}

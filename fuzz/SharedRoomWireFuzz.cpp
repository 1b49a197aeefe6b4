#include "sandbox/device/ar/RoomWire.h"

#include <cstdlib>

using namespace Sandbox::RoomWire;

// What a phone of the shared AR room, or its relay, receives: a stream of frames, each of which may carry a screen,
// a pose or marker points. A frame that is taken writes back as the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Bytes stream(data, data + size);
    std::vector<Frame> frames;
    TakeFrames(stream, frames);
    for (const Frame& frame : frames) {
        const Engine::Bytes again = Encode(frame);
        const std::optional<Frame> read = Decode(Engine::ByteView(again).subspan(4));
        if (!read || read->payload != frame.payload || read->peers != frame.peers || read->session != frame.session)
            std::abort();
        DecodeScreen(frame.payload);
        DecodeMatrix(frame.payload);
        DecodeFloats(frame.payload);
    }
    return 0;
}

#include "engine/base/Error.h"
#include "upload/messages/UploadMessages.h"

#include <cstdlib>

using namespace Drovan::Messages;

namespace {

// A root that passed verification unpacks; packed again it reads back as the same object, and packing that gives
// the same bytes. Unions whose tag names no member, or a member without its value, keep their tag and no value.
template <class Read, class Deserialize>
void RoundTrip(Engine::ByteView bytes, Read read, Deserialize deserialize)
{
    try {
        const auto object =
            std::unique_ptr<std::remove_pointer_t<decltype(read(bytes).UnPack())>>(read(bytes).UnPack());
        const Engine::Bytes again = SerializeToBinary(*object);
        const auto back = deserialize(again);
        if (!(*back == *object))
            std::abort();
        if (SerializeToBinary(*back) != again)
            std::abort();
    } catch (const Engine::FormatError&) {
    }
}

} // namespace

// Bytes that the upload library hands back, read as either root.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Engine::ByteView bytes(data, size);
    RoundTrip(bytes, ReadUploadChunkRequest, DeserializeUploadChunkRequest);
    RoundTrip(bytes, ReadUploadChunkResponse, DeserializeUploadChunkResponse);
    return 0;
}

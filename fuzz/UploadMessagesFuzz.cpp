#include "engine/base/Error.h"
#include "upload/messages/UploadMessages.h"

#include <algorithm>
#include <cstdlib>

using namespace Drovan::Messages;

namespace {

// How a union of an unpacked object may be packed again. A tag that names no member keeps its tag and carries no
// value; a member's tag whose value the buffer left out unpacks to an empty member, which has no packed form.
enum class Tag { NONE, MEMBER, UNNAMED, EMPTY };

template <class Union>
Tag KindOfUnion(const Union& value)
{
    using Type = decltype(value.type);
    if (value.type == Type::NONE)
        return Tag::NONE;
    if (static_cast<uint8_t>(value.type) > static_cast<uint8_t>(Type::MAX))
        return Tag::UNNAMED;
    return value.value ? Tag::MEMBER : Tag::EMPTY;
}

Tag Worst(std::initializer_list<Tag> tags)
{
    return std::max(tags, [](Tag a, Tag b) { return static_cast<int>(a) < static_cast<int>(b); });
}

Tag Kind(const UploadAuthT* auth)
{
    return auth ? KindOfUnion(auth->serviceAuth) : Tag::NONE;
}
Tag Kind(const UploadServiceInfoT* info)
{
    return info ? KindOfUnion(info->serviceInfo) : Tag::NONE;
}
Tag Kind(const UploadSessionInfoT* session)
{
    return session ? Worst({KindOfUnion(session->serviceInfo), Kind(session->sessionAuth.get())}) : Tag::NONE;
}
Tag Kind(const UploadChunkInfoT* chunk)
{
    return chunk ? Worst({Kind(chunk->serviceInfo.get()), Kind(chunk->auth.get())}) : Tag::NONE;
}
Tag Kind(const UploadChunkRequestT& request)
{
    return Worst({Kind(request.sessionInfo.get()), Kind(request.chunkInfo.get()), Kind(request.auth.get())});
}
Tag Kind(const UploadChunkResponseT& response)
{
    return Worst({Kind(response.sessionInfo.get()), Kind(response.chunkInfo.get())});
}

// A root that passed verification unpacks; packed again it reads back as the same object, and packing that gives
// the same bytes. The generated equality calls two unions with an unnamed tag different, so those are held to the
// bytes alone.
template <class Read, class Deserialize>
void RoundTrip(Engine::ByteView bytes, Read read, Deserialize deserialize)
{
    try {
        const auto object =
            std::unique_ptr<std::remove_pointer_t<decltype(read(bytes).UnPack())>>(read(bytes).UnPack());
        const Tag kind = Kind(*object);
        if (kind == Tag::EMPTY)
            return;
        const Engine::Bytes again = SerializeToBinary(*object);
        const auto back = deserialize(again);
        if (kind != Tag::UNNAMED && !(*back == *object))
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

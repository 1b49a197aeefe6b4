#include "upload/messages/UploadMessages.h"

#include "engine/base/Error.h"

namespace Drovan::Messages {

namespace {

constexpr size_t SERIALIZE_INITIAL_SIZE = 65536;

template <class Table>
const Table& Verified(Engine::ByteView buffer, const char* name)
{
    // The offset of the root alone takes four bytes; the verifier reads nothing past the end it is given.
    flatbuffers::Verifier verifier(buffer.data(), buffer.size());
    if (buffer.size() < sizeof(flatbuffers::uoffset_t) || !verifier.VerifyBuffer<Table>(nullptr))
        throw Engine::FormatError("A buffer of {} bytes is not a well-formed {}", buffer.size(), name);
    return *flatbuffers::GetRoot<Table>(buffer.data());
}

template <class Object>
Engine::Bytes Serialized(const Object& object)
{
    flatbuffers::FlatBufferBuilder builder(SERIALIZE_INITIAL_SIZE);
    builder.Finish(Object::TableType::Pack(builder, &object));
    const uint8_t* bytes = builder.GetBufferPointer();
    return {bytes, bytes + builder.GetSize()};
}

} // namespace

const UploadChunkRequest& ReadUploadChunkRequest(Engine::ByteView buffer)
{
    return Verified<UploadChunkRequest>(buffer, "UploadChunkRequest");
}

const UploadChunkResponse& ReadUploadChunkResponse(Engine::ByteView buffer)
{
    return Verified<UploadChunkResponse>(buffer, "UploadChunkResponse");
}

template <class Table>
const Table& ReadRoot(Engine::ByteView buffer)
{
    return Verified<Table>(buffer, Table::GetFullyQualifiedName());
}

template const UploadAuth& ReadRoot<UploadAuth>(Engine::ByteView);
template const UploadChunkBody& ReadRoot<UploadChunkBody>(Engine::ByteView);
template const UploadServiceInfo& ReadRoot<UploadServiceInfo>(Engine::ByteView);
template const UploadSessionInfo& ReadRoot<UploadSessionInfo>(Engine::ByteView);
template const UploadChunkRequest& ReadRoot<UploadChunkRequest>(Engine::ByteView);
template const UploadChunkResponse& ReadRoot<UploadChunkResponse>(Engine::ByteView);

void FinishUploadChunkResponseBuffer(flatbuffers::FlatBufferBuilder& builder,
                                     flatbuffers::Offset<UploadChunkResponse> root)
{
    builder.Finish(root);
}

void FinishSizePrefixedUploadChunkResponseBuffer(flatbuffers::FlatBufferBuilder& builder,
                                                 flatbuffers::Offset<UploadChunkResponse> root)
{
    builder.FinishSizePrefixed(root);
}

Engine::Bytes SerializeToBinary(const UploadChunkRequestT& request)
{
    return Serialized(request);
}

Engine::Bytes SerializeToBinary(const UploadChunkResponseT& response)
{
    return Serialized(response);
}

std::unique_ptr<UploadChunkRequestT> DeserializeUploadChunkRequest(Engine::ByteView buffer)
{
    return std::unique_ptr<UploadChunkRequestT>(ReadUploadChunkRequest(buffer).UnPack());
}

std::unique_ptr<UploadChunkResponseT> DeserializeUploadChunkResponse(Engine::ByteView buffer)
{
    return std::unique_ptr<UploadChunkResponseT>(ReadUploadChunkResponse(buffer).UnPack());
}

} // namespace Drovan::Messages

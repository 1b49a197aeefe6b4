#pragma once

#include "engine/base/Bytes.h"
#include "upload/messages/UploadMessages_generated.h"

/// Reading and writing the upload's two root messages. Bytes that arrive from elsewhere are verified before any
/// field of them is read.
namespace Drovan::Messages {

using namespace qem::schema::upload;

/// The root of a finished buffer, once its offsets, vtables and strings are known to lie inside it.
/// A buffer that fails verification throws a FormatError.
const UploadChunkRequest& ReadUploadChunkRequest(Engine::ByteView buffer);
const UploadChunkResponse& ReadUploadChunkResponse(Engine::ByteView buffer);

void FinishUploadChunkResponseBuffer(flatbuffers::FlatBufferBuilder& builder,
                                     flatbuffers::Offset<UploadChunkResponse> root);
void FinishSizePrefixedUploadChunkResponseBuffer(flatbuffers::FlatBufferBuilder& builder,
                                                 flatbuffers::Offset<UploadChunkResponse> root);

/// Packs the object into a new builder of 65,536 bytes and gives the finished bytes, without identifier.
Engine::Bytes SerializeToBinary(const UploadChunkRequestT& request);
Engine::Bytes SerializeToBinary(const UploadChunkResponseT& response);

/// Verifies the bytes, then unpacks their root.
std::unique_ptr<UploadChunkRequestT> DeserializeUploadChunkRequest(Engine::ByteView buffer);
std::unique_ptr<UploadChunkResponseT> DeserializeUploadChunkResponse(Engine::ByteView buffer);

/// A finished buffer whose root is any table of the schema, verified as that table.
template <class Table>
const Table& ReadRoot(Engine::ByteView buffer);

} // namespace Drovan::Messages

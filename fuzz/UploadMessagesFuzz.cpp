#include "engine/base/Error.h"
#include "upload/messages/UploadMessages.h"

#include <cstdlib>

using namespace Drovan::Messages;

namespace {

// A service account whose required text is present but empty reads as it stands; its object, where an empty text
// is none, cannot be written again.
bool LacksARequiredText(const ServiceAuthsUnion& auth)
{
    const GCSServiceAccountT* account = auth.AsGCSServiceAccount();
    return account
           && (account->clientEmail.empty() || account->privateKeyID.empty() || account->privateKey.empty()
               || account->tokenURI.empty());
}

bool LacksARequiredText(const std::unique_ptr<UploadAuthT>& auth)
{
    return auth && LacksARequiredText(auth->serviceAuth);
}

bool LacksARequiredText(const std::unique_ptr<UploadSessionInfoT>& session)
{
    return session && LacksARequiredText(session->sessionAuth);
}

bool LacksARequiredText(const std::unique_ptr<UploadChunkInfoT>& chunk)
{
    return chunk && LacksARequiredText(chunk->auth);
}

bool LacksARequiredText(const UploadChunkRequestT& request)
{
    return LacksARequiredText(request.sessionInfo) || LacksARequiredText(request.chunkInfo)
           || LacksARequiredText(request.auth);
}

bool LacksARequiredText(const UploadChunkResponseT& response)
{
    return LacksARequiredText(response.sessionInfo) || LacksARequiredText(response.chunkInfo);
}

// A root that passed verification unpacks; packed again it reads back as the same object, and packing that gives
// the same bytes. Unions whose tag names no member, or a member without its value, keep their tag and no value. An
// object that holds a service account without one of its required texts is refused when packed, and only such an
// object.
template <class Read, class Deserialize>
void RoundTrip(Engine::ByteView bytes, Read read, Deserialize deserialize)
{
    try {
        const auto object =
            std::unique_ptr<std::remove_pointer_t<decltype(read(bytes).UnPack())>>(read(bytes).UnPack());
        Engine::Bytes again;
        try {
            again = SerializeToBinary(*object);
        } catch (const Engine::InvalidOperationError&) {
            if (!LacksARequiredText(*object))
                std::abort();
            return;
        }
        if (LacksARequiredText(*object))
            std::abort();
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

#include "upload/messages/UploadMessages.h"

#include "engine/base/Error.h"

#include <gmock/gmock.h>

namespace Drovan::Messages {
namespace {

using Engine::Bytes;

std::unique_ptr<GCSSignedAuthT> Signed(std::string authorization, std::string date)
{
    auto auth = std::make_unique<GCSSignedAuthT>();
    auth->authorization = std::move(authorization);
    auth->date = std::move(date);
    return auth;
}

UploadChunkRequestT FullRequest()
{
    UploadChunkRequestT request;
    request.sessionInfo = std::make_unique<UploadSessionInfoT>();
    request.sessionInfo->session = std::make_unique<qem::schema::UUID>(7, 9);
    request.sessionInfo->outOf = 4;
    GCSServiceInfoT target;
    target.object = "scans/room.bin";
    target.bucket = "captures";
    request.sessionInfo->serviceInfo.Set(std::move(target));
    request.chunkInfo = std::make_unique<UploadChunkInfoT>();
    request.chunkInfo->chunkIndex = 2;
    request.auth = std::make_unique<UploadAuthT>();
    GCSSignedWriteURLT write;
    write.writeAuth = Signed("signed write", "20261229T120000Z");
    write.deleteAuth = Signed("signed delete", "20261229T120000Z");
    request.auth->serviceAuth.Set(std::move(write));
    request.body = std::make_unique<UploadChunkBodyT>();
    request.body->data = {1, 2, 3, 250};
    return request;
}

TEST(UploadMessages, RoundTripsBothRootsThroughTheirObjects)
{
    const UploadChunkRequestT request = FullRequest();
    const Bytes bytes = SerializeToBinary(request);
    EXPECT_EQ(*DeserializeUploadChunkRequest(bytes), request);
    const UploadChunkRequest& read = ReadUploadChunkRequest(bytes);
    EXPECT_EQ(read.sessionInfo()->serviceInfo_as_GCSServiceInfo()->object()->str(), "scans/room.bin");
    EXPECT_EQ(read.auth()->serviceAuth_as_GCSSignedWriteURL()->deleteAuth()->authorization()->str(), "signed delete");
    EXPECT_EQ(read.auth()->serviceAuth_as_GCSSignedComposeURL(), nullptr);

    UploadChunkResponseT response;
    response.status = ChunkStatus::stored;
    response.statusMessage = "stored";
    response.chunkInfo = std::make_unique<UploadChunkInfoT>();
    response.chunkInfo->chunkIndex = 3;
    EXPECT_EQ(*DeserializeUploadChunkResponse(SerializeToBinary(response)), response);
}

TEST(UploadMessages, LeavesDefaultsUnwrittenAndMutatesOnlyPresentFields)
{
    UploadChunkRequestT request = FullRequest();
    request.sessionInfo->outOf = 0;
    request.chunkInfo->chunkIndex = 0;
    Bytes bytes = SerializeToBinary(request);
    auto* mutableRequest = flatbuffers::GetMutableRoot<UploadChunkRequest>(bytes.data());
    EXPECT_EQ(mutableRequest->sessionInfo()->outOf(), 0u);
    EXPECT_FALSE(mutableRequest->mutable_sessionInfo()->mutate_outOf(5));
    EXPECT_FALSE(mutableRequest->mutable_chunkInfo()->mutate_chunkIndex(5));
    mutableRequest->mutable_body()->mutable_data()->Mutate(0, 99);
    mutableRequest->mutable_sessionInfo()->mutable_session()->mutate_Lower(11);

    const auto read = DeserializeUploadChunkRequest(bytes);
    EXPECT_EQ(read->body->data[0], 99);
    EXPECT_EQ(read->sessionInfo->session->Lower(), 11u);

    request.sessionInfo->outOf = 4;
    bytes = SerializeToBinary(request);
    EXPECT_TRUE(flatbuffers::GetMutableRoot<UploadChunkRequest>(bytes.data())->mutable_sessionInfo()->mutate_outOf(8));
    EXPECT_EQ(ReadUploadChunkRequest(bytes).sessionInfo()->outOf(), 8u);
}

TEST(UploadMessages, WritesANewSessionsZeroIdAndEmptyListsButLeavesEmptyTextsOut)
{
    UploadChunkRequestT request;
    request.sessionInfo = std::make_unique<UploadSessionInfoT>();
    request.sessionInfo->serviceInfo.Set(GCSServiceInfoT{});
    request.body = std::make_unique<UploadChunkBodyT>();
    UploadChunkResponseT response;
    response.chunkInfo = std::make_unique<UploadChunkInfoT>();
    const Bytes requestBytes = SerializeToBinary(request);
    const Bytes responseBytes = SerializeToBinary(response);

    const UploadChunkRequest& read = ReadUploadChunkRequest(requestBytes);
    ASSERT_NE(read.sessionInfo()->session(), nullptr) << "a new session description carries a zero identifier";
    EXPECT_EQ(read.sessionInfo()->session()->Upper(), 0u);
    EXPECT_EQ(read.sessionInfo()->session()->Lower(), 0u);
    const auto* target = read.sessionInfo()->serviceInfo_as_GCSServiceInfo();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->object(), nullptr) << "a text that was never set stays absent";
    EXPECT_EQ(target->bucket(), nullptr);
    ASSERT_NE(read.body()->data(), nullptr) << "an empty list is written as an empty vector";
    EXPECT_EQ(read.body()->data()->size(), 0u);
    EXPECT_EQ(ReadUploadChunkResponse(responseBytes).statusMessage(), nullptr);

    // A description read without an identifier keeps none and writes none again.
    flatbuffers::FlatBufferBuilder builder;
    const auto info = CreateUploadSessionInfo(builder);
    UploadChunkRequestBuilder root(builder);
    root.add_sessionInfo(info);
    builder.Finish(root.Finish());
    const Bytes bare(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
    const auto object = DeserializeUploadChunkRequest(bare);
    EXPECT_EQ(object->sessionInfo->session, nullptr);
    EXPECT_EQ(ReadUploadChunkRequest(SerializeToBinary(*object)).sessionInfo()->session(), nullptr);
}

TEST(UploadMessages, KeepsAUnionTagThatNamesNoMember)
{
    flatbuffers::FlatBufferBuilder builder;
    UploadAuthBuilder auth(builder);
    auth.add_serviceAuth_type(static_cast<ServiceAuths>(5));
    builder.Finish(auth.Finish());
    const Bytes bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());

    const auto object = std::unique_ptr<UploadAuthT>(ReadRoot<UploadAuth>(bytes).UnPack());
    EXPECT_EQ(static_cast<int>(object->serviceAuth.type), 5);
    EXPECT_EQ(object->serviceAuth.value, nullptr);

    flatbuffers::FlatBufferBuilder again;
    again.Finish(UploadAuth::Pack(again, object.get()));
    const auto& repacked = *flatbuffers::GetRoot<UploadAuth>(again.GetBufferPointer());
    EXPECT_EQ(static_cast<int>(repacked.serviceAuth_type()), 5);
    EXPECT_EQ(repacked.serviceAuth(), nullptr);
}

// A member's tag whose value the buffer leaves out: the library may send that, and the verifier lets it pass.
Bytes ResponseWithTagsButNoValues()
{
    flatbuffers::FlatBufferBuilder builder;
    UploadAuthBuilder auth(builder);
    auth.add_serviceAuth_type(ServiceAuths::GCSServiceAccount);
    const auto authOffset = auth.Finish();
    UploadChunkInfoBuilder chunk(builder);
    chunk.add_chunkIndex(3);
    chunk.add_auth(authOffset);
    const auto chunkOffset = chunk.Finish();
    UploadSessionInfoBuilder session(builder);
    session.add_serviceInfo_type(ServiceInfos::GCSServiceInfo);
    const auto sessionOffset = session.Finish();
    UploadChunkResponseBuilder root(builder);
    root.add_sessionInfo(sessionOffset);
    root.add_chunkInfo(chunkOffset);
    builder.Finish(root.Finish());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST(UploadMessages, AMembersTagWithoutAValuePacksCopiesAndUnpacksAsTheTagAlone)
{
    const auto object = DeserializeUploadChunkResponse(ResponseWithTagsButNoValues());
    const ServiceAuthsUnion& auth = object->chunkInfo->auth->serviceAuth;
    EXPECT_EQ(auth.type, ServiceAuths::GCSServiceAccount);
    EXPECT_EQ(auth.value, nullptr);
    EXPECT_EQ(auth.AsGCSServiceAccount(), nullptr);
    EXPECT_EQ(object->sessionInfo->serviceInfo.type, ServiceInfos::GCSServiceInfo);
    EXPECT_EQ(object->sessionInfo->serviceInfo.value, nullptr);

    const UploadChunkResponseT copy = *object;
    EXPECT_EQ(copy, *object);
    const Bytes again = SerializeToBinary(copy);
    const UploadChunkResponse& read = ReadUploadChunkResponse(again);
    EXPECT_EQ(read.chunkInfo()->auth()->serviceAuth_type(), ServiceAuths::GCSServiceAccount);
    EXPECT_EQ(read.chunkInfo()->auth()->serviceAuth(), nullptr);
    EXPECT_EQ(read.sessionInfo()->serviceInfo_type(), ServiceInfos::GCSServiceInfo);
    EXPECT_EQ(read.sessionInfo()->serviceInfo(), nullptr);
    EXPECT_EQ(*DeserializeUploadChunkResponse(again), *object);
}

TEST(UploadMessages, UnpackingIntoAUsedObjectKeepsNothingOfWhatItHeld)
{
    UploadChunkResponseT used;
    used.statusMessage = "old";
    used.status = ChunkStatus::stored;
    used.sessionInfo = std::make_unique<UploadSessionInfoT>();
    GCSServiceInfoT oldTarget;
    oldTarget.object = "old";
    used.sessionInfo->serviceInfo.Set(std::move(oldTarget));
    used.sessionInfo->sessionAuth = std::make_unique<UploadAuthT>();
    used.chunkInfo = std::make_unique<UploadChunkInfoT>();
    used.chunkInfo->auth = std::make_unique<UploadAuthT>();
    used.chunkInfo->auth->serviceAuth.Set(AnonymousT{});
    used.chunkInfo->serviceInfo = std::make_unique<UploadServiceInfoT>();

    const Bytes bytes = ResponseWithTagsButNoValues();
    ReadUploadChunkResponse(bytes).UnPackTo(&used);
    EXPECT_EQ(used, *DeserializeUploadChunkResponse(bytes));
    EXPECT_EQ(used.chunkInfo->auth->serviceAuth.value, nullptr) << "no Anonymous under the service account's tag";
    EXPECT_EQ(used.chunkInfo->serviceInfo, nullptr);
    EXPECT_EQ(used.sessionInfo->sessionAuth, nullptr);
    EXPECT_TRUE(used.statusMessage.empty());
}

TEST(UploadMessages, AServiceAccountWithoutARequiredFieldIsRefused)
{
    for (const int missing : {0, 1, 2, 3}) {
        flatbuffers::FlatBufferBuilder builder;
        const flatbuffers::Offset<flatbuffers::String> texts[] = {
            builder.CreateString("uploader@example.test"), builder.CreateString("key-1"),
            builder.CreateString("-----KEY-----"), builder.CreateString("https://tokens.example.test")};
        GCSServiceAccountBuilder account(builder);
        if (missing != 0)
            account.add_clientEmail(texts[0]);
        if (missing != 1)
            account.add_privateKeyID(texts[1]);
        if (missing != 2)
            account.add_privateKey(texts[2]);
        if (missing != 3)
            account.add_tokenURI(texts[3]);
        EXPECT_THROW(account.Finish(), Engine::InvalidOperationError) << missing;
    }
    flatbuffers::FlatBufferBuilder builder;
    GCSServiceAccountT whole;
    whole.clientEmail = "uploader@example.test";
    EXPECT_NO_THROW(builder.Finish(GCSServiceAccount::Pack(builder, &whole)))
        << "the object writes every required text";
}

TEST(UploadMessages, RefusesBuffersThatAreNotWellFormed)
{
    const Bytes good = SerializeToBinary(FullRequest());
    Bytes pastTheEnd = good;
    pastTheEnd[0] = 0xF0; // the root's offset points outside
    const Bytes cases[] = {{}, {1, 0}, Bytes(good.begin(), good.begin() + good.size() / 2), pastTheEnd};
    for (const Bytes& bytes : cases) {
        EXPECT_THROW(ReadUploadChunkRequest(bytes), Engine::FormatError) << bytes.size();
        EXPECT_THROW(ReadUploadChunkResponse(bytes), Engine::FormatError) << bytes.size();
    }
}

} // namespace
} // namespace Drovan::Messages

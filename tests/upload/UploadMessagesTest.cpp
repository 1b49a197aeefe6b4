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

TEST(UploadMessages, WritesANewSessionsZeroIdAndKeepsEmptyTextsAndListsPresent)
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
    ASSERT_NE(target->object(), nullptr);
    EXPECT_EQ(target->object()->str(), "");
    EXPECT_NE(target->bucket(), nullptr);
    ASSERT_NE(read.body()->data(), nullptr) << "an empty list is written as an empty vector";
    EXPECT_EQ(read.body()->data()->size(), 0u);
    EXPECT_NE(ReadUploadChunkResponse(responseBytes).statusMessage(), nullptr);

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

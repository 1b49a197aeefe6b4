/*
 * Checks the chunk request and response messages as FlatBuffers: objects are serialized to bytes,
 * and the bytes are verified, read in place or unpacked into objects again. Beside plain round
 * trips, the tests cover what the format can leave out: default numbers, absent texts and
 * identifiers, and union tags without a value. Buffers the normal path would not produce are put
 * together with the table builders. A buffer that fails verification raises a format error, while
 * an object or builder lacking a required text raises an invalid operation error.
 */
#include "upload/messages/UploadMessages.h"

#include "engine/base/Error.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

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

// Fills both unions and gives the numbers non-zero values, so that each of these fields is really
// present in the buffer. Tests that need a default set the number back to zero.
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

/// The four required texts of a service account, in field order; none leaves one out.
using Texts = std::array<std::optional<std::string>, 4>;

/// A request authorised by a service account, written by hand as another writer might: the account's own builder
/// refuses a missing text.
Bytes RequestWithAccount(const Texts& texts)
{
    // The fields stand in the same order as Texts, so one index picks both the text and its slot
    // in the table.
    constexpr flatbuffers::voffset_t FIELDS[] = {GCSServiceAccount::VT_CLIENTEMAIL, GCSServiceAccount::VT_PRIVATEKEYID,
                                                 GCSServiceAccount::VT_PRIVATEKEY, GCSServiceAccount::VT_TOKENURI};
    flatbuffers::FlatBufferBuilder builder;
    std::array<flatbuffers::Offset<flatbuffers::String>, 4> written{};
    // The strings must be written before StartTable, because FlatBuffers does not allow another
    // object to be built while a table is open.
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i])
            written[i] = builder.CreateString(*texts[i]);
    }
    const flatbuffers::uoffset_t start = builder.StartTable();
    // A missing text leaves its field out of the table altogether, while an empty one is written
    // as a string of length zero. The tests rely on that difference.
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i])
            builder.AddOffset(FIELDS[i], written[i]);
    }
    // Ending the table on the raw builder goes round the account builder's Finish, which is where
    // missing required texts are refused.
    const flatbuffers::Offset<GCSServiceAccount> account(builder.EndTable(start));
    UploadAuthBuilder auth(builder);
    // A union takes two fields: the tag, and an offset whose type Union() has erased. A reader
    // knows which table the offset leads to only from the tag.
    auth.add_serviceAuth_type(ServiceAuths::GCSServiceAccount);
    auth.add_serviceAuth(account.Union());
    const flatbuffers::Offset<UploadAuth> authorised = auth.Finish();
    UploadChunkRequestBuilder request(builder);
    request.add_auth(authorised);
    builder.Finish(request.Finish());
    // The bytes are copied out because the builder owns its memory and is gone when the function
    // returns.
    return Bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
}

TEST(UploadMessages, RoundTripsBothRootsThroughTheirObjects)
{
    const UploadChunkRequestT request = FullRequest();
    const Bytes bytes = SerializeToBinary(request);
    // The generated comparison follows the owned pointers, so this compares the nested contents
    // rather than addresses.
    EXPECT_EQ(*DeserializeUploadChunkRequest(bytes), request);
    const UploadChunkRequest& read = ReadUploadChunkRequest(bytes);
    EXPECT_EQ(read.sessionInfo()->serviceInfo_as_GCSServiceInfo()->object()->str(), "scans/room.bin");
    EXPECT_EQ(read.auth()->serviceAuth_as_GCSSignedWriteURL()->deleteAuth()->authorization()->str(), "signed delete");
    // The typed accessor returns null when the tag names another member, here the write URL.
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
    // Zero is the default of both numbers, so the builder does not store them and the table has no
    // slot for either.
    request.sessionInfo->outOf = 0;
    request.chunkInfo->chunkIndex = 0;
    Bytes bytes = SerializeToBinary(request);
    auto* mutableRequest = flatbuffers::GetMutableRoot<UploadChunkRequest>(bytes.data());
    EXPECT_EQ(mutableRequest->sessionInfo()->outOf(), 0u);
    // Mutation overwrites bytes in place and cannot make a buffer grow. Without a stored slot
    // there is nothing to overwrite, so the call returns false and the buffer stays as it was.
    EXPECT_FALSE(mutableRequest->mutable_sessionInfo()->mutate_outOf(5));
    EXPECT_FALSE(mutableRequest->mutable_chunkInfo()->mutate_chunkIndex(5));
    // The data vector and the identifier are stored in the buffer, so their bytes can be changed
    // where they lie. Unpacking the same bytes afterwards shows 99 and 11.
    mutableRequest->mutable_body()->mutable_data()->Mutate(0, 99);
    mutableRequest->mutable_sessionInfo()->mutable_session()->mutate_Lower(11);

    const auto read = DeserializeUploadChunkRequest(bytes);
    EXPECT_EQ(read->body->data[0], 99);
    EXPECT_EQ(read->sessionInfo->session->Lower(), 11u);

    // With 4 stored instead of the default the slot exists, so the same mutation now succeeds and
    // turns 4 into 8 in place.
    request.sessionInfo->outOf = 4;
    bytes = SerializeToBinary(request);
    EXPECT_TRUE(flatbuffers::GetMutableRoot<UploadChunkRequest>(bytes.data())->mutable_sessionInfo()->mutate_outOf(8));
    EXPECT_EQ(ReadUploadChunkRequest(bytes).sessionInfo()->outOf(), 8u);
}

TEST(UploadMessages, WritesANewSessionsZeroIdAndEmptyListsButLeavesEmptyTextsOut)
{
    UploadChunkRequestT request;
    request.sessionInfo = std::make_unique<UploadSessionInfoT>();
    // Sets the member but none of its texts, so the union has both a tag and a table while the
    // table's fields stay out.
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
    // Called without arguments, it stores no identifier, unlike a newly made session object, which
    // writes a zero one. The two cases must stay distinct through unpacking and packing.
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
    // Casts a number that names no member, as a reader would meet if a writer knew more members
    // than it does.
    auth.add_serviceAuth_type(static_cast<ServiceAuths>(5));
    builder.Finish(auth.Finish());
    const Bytes bytes(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());

    // UnPack returns a plain pointer that the caller owns, so it is wrapped at once.
    const auto object = std::unique_ptr<UploadAuthT>(ReadRoot<UploadAuth>(bytes).UnPack());
    EXPECT_EQ(static_cast<int>(object->serviceAuth.type), 5);
    EXPECT_EQ(object->serviceAuth.value, nullptr);

    flatbuffers::FlatBufferBuilder again;
    // With no table to write for an unknown member, packing stores the number alone. The tag
    // passes through unchanged instead of falling back to none.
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
    // Each table is finished before the next builder is constructed, since a builder opens its
    // table in its constructor and tables cannot be nested. The innermost tables therefore come
    // first and the root last.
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
    // The bytes are a temporary and vanish after this statement. That is fine for the object,
    // which owns copies of what it read, but not for a reference from ReadUploadChunkResponse.
    const auto object = DeserializeUploadChunkResponse(ResponseWithTagsButNoValues());
    const ServiceAuthsUnion& auth = object->chunkInfo->auth->serviceAuth;
    EXPECT_EQ(auth.type, ServiceAuths::GCSServiceAccount);
    EXPECT_EQ(auth.value, nullptr);
    // Null although the tag matches, so code using the typed accessor must check the pointer and
    // not only the type.
    EXPECT_EQ(auth.AsGCSServiceAccount(), nullptr);
    EXPECT_EQ(object->sessionInfo->serviceInfo.type, ServiceInfos::GCSServiceInfo);
    EXPECT_EQ(object->sessionInfo->serviceInfo.value, nullptr);

    // Copying a union normally clones the table its tag names; here it has to copy the tag and
    // leave the null value alone.
    const UploadChunkResponseT copy = *object;
    EXPECT_EQ(copy, *object);
    // Kept in a variable because the reading view below points into these bytes.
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
    // Gives the object values that the buffer lacks: a status, a text, nested tables and, in the
    // authorisation union, a member other than the one tagged there. Each must be cleared by
    // unpacking and not merely skipped because its field is absent.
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
    // Comparing with a freshly unpacked object covers every field at once; the checks below name
    // the ones most easily left behind.
    EXPECT_EQ(used, *DeserializeUploadChunkResponse(bytes));
    EXPECT_EQ(used.chunkInfo->auth->serviceAuth.value, nullptr) << "no Anonymous under the service account's tag";
    EXPECT_EQ(used.chunkInfo->serviceInfo, nullptr);
    EXPECT_EQ(used.sessionInfo->sessionAuth, nullptr);
    EXPECT_TRUE(used.statusMessage.empty());
}

TEST(UploadMessages, AServiceAccountWithoutARequiredTextIsRefusedWhereverItIsWritten)
{
    const Texts whole = {"uploader@example.test", "key-1", "-----KEY-----", "https://tokens.example.test"};
    // Pointers to the object's members, in the order of Texts, so that the index of the lacking
    // text also finds its member.
    std::string GCSServiceAccountT::* const members[] = {
        &GCSServiceAccountT::clientEmail, &GCSServiceAccountT::privateKeyID, &GCSServiceAccountT::privateKey,
        &GCSServiceAccountT::tokenURI};
    const auto account = DeserializeUploadChunkRequest(RequestWithAccount(whole));
    // The complete account passes in both directions, so a refusal in the loop can only come from
    // the one text taken away.
    EXPECT_EQ(*DeserializeUploadChunkRequest(SerializeToBinary(*account)), *account);

    for (size_t lacking = 0; lacking < whole.size(); ++lacking) {
        const std::string& name = *whole[lacking];
        flatbuffers::FlatBufferBuilder builder;
        // All four strings are made before the account builder opens its table, including the one
        // that is then not added.
        std::vector<flatbuffers::Offset<flatbuffers::String>> texts;
        for (const auto& text : whole)
            texts.push_back(builder.CreateString(*text));
        GCSServiceAccountBuilder direct(builder);
        // Pointers to the builder's add functions let the loop call all but the lacking one.
        const std::array adds = {&GCSServiceAccountBuilder::add_clientEmail,
                                 &GCSServiceAccountBuilder::add_privateKeyID, &GCSServiceAccountBuilder::add_privateKey,
                                 &GCSServiceAccountBuilder::add_tokenURI};
        for (size_t i = 0; i < adds.size(); ++i) {
            if (i != lacking)
                (direct.*adds[i])(texts[i]);
        }
        // The refusal comes from Finish and not from the add calls, as only then is it known which
        // fields are present. The builder belongs to this round of the loop and is not used again.
        EXPECT_THROW(direct.Finish(), Engine::InvalidOperationError) << name << ": its builder refuses the account";

        Texts absent = whole;
        absent[lacking].reset();
        EXPECT_THROW(ReadUploadChunkRequest(RequestWithAccount(absent)), Engine::FormatError)
            << name << ": a buffer without it fails verification";

        // A present empty text reads as it stands; an object's empty text is none, so the account cannot be
        // written again from its object.
        Texts empty = whole;
        empty[lacking] = "";
        const auto read = DeserializeUploadChunkRequest(RequestWithAccount(empty));
        const GCSServiceAccountT* readAccount = read->auth->serviceAuth.AsGCSServiceAccount();
        // Stops the test before the pointer is used on the next line.
        ASSERT_TRUE(readAccount) << name;
        EXPECT_EQ(readAccount->*members[lacking], "") << name;
        EXPECT_THROW(SerializeToBinary(*read), Engine::InvalidOperationError) << name << ": its object is refused";
    }
}

TEST(UploadMessages, RefusesBuffersThatAreNotWellFormed)
{
    const Bytes good = SerializeToBinary(FullRequest());
    Bytes pastTheEnd = good;
    pastTheEnd[0] = 0xF0; // the root's offset points outside
    // An empty buffer, one shorter than the four-byte root offset, one cut in half, and one whose
    // root offset was altered. The second and first cannot even yield an offset, while the third
    // has a start but lacks what it refers to.
    const Bytes cases[] = {{}, {1, 0}, Bytes(good.begin(), good.begin() + good.size() / 2), pastTheEnd};
    for (const Bytes& bytes : cases) {
        // Both readers get the same bytes, because each must verify before it hands out a
        // reference.
        EXPECT_THROW(ReadUploadChunkRequest(bytes), Engine::FormatError) << bytes.size();
        EXPECT_THROW(ReadUploadChunkResponse(bytes), Engine::FormatError) << bytes.size();
    }
}

} // namespace
} // namespace Drovan::Messages

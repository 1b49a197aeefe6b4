#include "engine/base/Encoding.h"
#include "platform/accounts/auth/TextEncryption.h"
#include "platform/accounts/kids/SuperAwesomeAuthSource.h"
#include "platform/accounts/kids/SuperAwesomeUtil.h"
#include "platform/accounts/signin/AppleAuthSource.h"
#include "tests/support/EngineTest.h"

namespace Veltrix::Platform::Auth {
namespace {

using CredentialFormatsTest = EngineTest;

std::string TokenWith(std::string_view payload)
{
    return "h." + Encoding::ToBase64Url(AsBytes(payload)) + ".s";
}

TEST_F(CredentialFormatsTest, StoredEntriesKeepTheirForm)
{
    const Bytes key(32, 1);
    const Bytes vector(16, 2);
    EXPECT_EQ(TextEncryption::EncryptText("google", key, vector), "1YGhkCCdpigg2B2e7+lJiQ==");
    EXPECT_EQ(TextEncryption::DecryptText(TextEncryption::EncryptText("", key, vector), key, vector), "");

    using Credentials = SuperAwesomeAuthSource::Credentials;
    const std::string record = R"({"formatVersion":1,"username":"a","password":"b","accessToken":"c",)"
                               R"("expirationTime":5233041986427387904,"isMinor":true})";
    EXPECT_EQ(Credentials::FromJson(record).ExpirationTime, DateTime::UnixEpoch());
    EXPECT_EQ(Credentials::FromJson(record).ToJson(), record);
    EXPECT_EQ(Credentials::FromJson(R"({"formatVersion":2,"username":"a"})").Username, "");
}

TEST_F(CredentialFormatsTest, TokensAreReadOrRefusedWithoutThrowing)
{
    const std::string hour = TokenWith(R"({"exp":3600,"x":"???>>>"})");
    EXPECT_EQ(ParsedGoogleIdToken::FromJWT(hour)->ExpirationTime, DateTime(1970, 1, 1, 0, 55));
    EXPECT_EQ(ParsedAppleIdToken::FromJWT(hour)->ExpirationTime, DateTime(1970, 1, 1, 0, 58));
    for (const char* payload : {"{}", "[]", R"({"exp":1.7e9})", R"({"exp":"9"})", R"({"exp":4000000000})"})
        EXPECT_EQ(ParsedGoogleIdToken::FromJWT(TokenWith(payload))->ExpirationTime, DateTime::Min()) << payload;
    for (const char* token : {"", "one", "a.abcde", "a.!!!!", "a.ew"})
        EXPECT_FALSE(ParsedGoogleIdToken::FromJWT(token) || SuperAwesomeParsedToken::FromJWT(token)) << token;

    const auto claims = SuperAwesomeParsedToken::FromJWT(
        TokenWith(R"({"userId":"../x","isMinor":true,"parentVerified":1,"appPermissions":["a",2,"b"]})"));
    EXPECT_EQ(claims->UserId, "");
    EXPECT_TRUE(claims->IsMinor && !claims->IsParentVerified);
    EXPECT_THAT(claims->Permissions, testing::ElementsAre("a", "b"));

    EXPECT_EQ(AppleAuthSource::IdTokenOf("flag&id_token=a.b=c&id_token=d"), "a.b");
    EXPECT_EQ(AppleAuthSource::IdTokenOf("id_token"), std::nullopt);
}

TEST_F(CredentialFormatsTest, TheRegistrationAddressCarriesWhatIsKnown)
{
    const std::string plain = "x?clientId=id&automaticActivation=true&skipRedirect=true&hideSignIn=true";
    EXPECT_EQ(SuperAwesomeUtil::GetRegistrationUrl("x", {"id", {}, DateTime(1969, 1, 1)}), plain);
    EXPECT_EQ(SuperAwesomeUtil::GetRegistrationUrl("x", {"id", {"a", "b"}, DateTime(1970, 1, 2)}),
              plain + "&permissionsToRequest=a,b&dob=86400000");
}

} // namespace
} // namespace Veltrix::Platform::Auth

/*
 * Checks the string helpers behind the web view: building and trimming addresses, validating
 * promise ids, quoting values for scripts and parsing bridge messages. Each test feeds literal
 * input to a helper and compares the exact result, so no address or message state passes from one
 * test to another. The fixture captures the platform log, and the promise id test counts the
 * errors logged for the ids it refuses.
 */
#include "platform/social/web/WebAddress.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::SocialWebview {
namespace {

using namespace Internal;

class WebAddressTest : public EngineTest {
protected:
    WebAddressTest() { CapturePlatformLog(); }
};

TEST_F(WebAddressTest, ParametersAreSetOnceEncodedAndLast)
{
    struct Case {
        const char* uri;
        const char* name;
        const char* value;
        const char* expected;
    };
    // In the third case the first t takes the new value where it stands and the later one is
    // dropped, so t=old&b=2&t=older becomes t=new&b=2. In the fourth the parameter goes in before
    // the fragment, and its own & and = are encoded so that they do not read as separators.
    for (const Case& c : {
             Case{"https://a.test/app", "interopType", "gamehost", "https://a.test/app?interopType=gamehost"},
             Case{"https://a.test/chat?room=1", "t", "x.y", "https://a.test/chat?room=1&t=x.y"},
             Case{"https://a.test/?t=old&b=2&t=older", "t", "new", "https://a.test/?t=new&b=2"},
             Case{"https://a.test/p?q=a%20b#top", "v", "c&d=e f", "https://a.test/p?q=a+b&v=c%26d%3De+f#top"},
             Case{"https://a.test/p?name=a+b", "t", "", "https://a.test/p?name=a+b&t="},
         }) {
        EXPECT_EQ(UriUtil::AddParameterToUnescapedUriString(c.uri, c.name, c.value), c.expected) << c.uri;
    }
}

TEST_F(WebAddressTest, TheLogLeavesOutTheQueryAndTheFragment)
{
    EXPECT_EQ(UriUtil::WithoutQuery("https://a.test/embed/register_token?gcmToken=secret&os=android&t=jwt"),
              "https://a.test/embed/register_token");
    EXPECT_EQ(UriUtil::WithoutQuery("https://a.test/embed/update_location?latitude=51.5#top"),
              "https://a.test/embed/update_location");
    // Here the # comes before the ?, so the question mark is part of the fragment and there is no
    // query to look for.
    EXPECT_EQ(UriUtil::WithoutQuery("https://a.test/page#a?b"), "https://a.test/page");
    EXPECT_EQ(UriUtil::WithoutQuery("https://a.test/page"), "https://a.test/page");
}

TEST_F(WebAddressTest, OriginsNameTheHostThatServesThePage)
{
    EXPECT_EQ(UriUtil::OriginOf("HTTPS://App.Test:8443/a?b#c"), "https://app.test:8443");
    EXPECT_EQ(UriUtil::OriginOf("https://app.test"), "https://app.test");
    EXPECT_EQ(UriUtil::OriginOf("https://app.test@evil.test/x"), "https://evil.test")
        << "the user part is not the host";
    EXPECT_EQ(UriUtil::OriginOf("/relative"), "");
    EXPECT_EQ(UriUtil::OriginOf("pagebridge:path"), "");
}

TEST_F(WebAddressTest, PromiseIdsAreTheApplicationsLowerCaseUuids)
{
    EXPECT_TRUE(JsPromiseUtil::IsValidPromiseId("tollak-async-interop-0123abcd-4567-89ef-abcd-0123456789ab"));
    for (const char* invalid : {
             "tollak-async-interop-0123ABCD-4567-89ef-abcd-0123456789ab",  // upper case
             " tollak-async-interop-0123abcd-4567-89ef-abcd-0123456789ab", // before
             "tollak-async-interop-0123abcd-4567-89ef-abcd-0123456789abc", // after
             "tollak-async-interop-0123abcd-4567-89ef-abcd-0123456789a",   // short
             "tollak-async-interop-0123abcd4567-89ef-abcd-0123456789ab",   // a hyphen missing
             "tollak-async-interop-0123abcd-4567-89ef-abcd-0123456789ab'); alert(1",
             "",
         }) {
        EXPECT_FALSE(JsPromiseUtil::IsValidPromiseId(invalid)) << invalid;
    }
    // One error for each refused id, the empty one included, and none for the valid id. A case
    // added to the list raises this count.
    EXPECT_EQ(TakeErrors("Invalid Promise ID"), 7);
}

TEST_F(WebAddressTest, ScriptLiteralsCannotBeEnded)
{
    EXPECT_EQ(JsScript::Quote("plain"), "'plain'");
    EXPECT_EQ(JsScript::Quote("it's \\ done"), R"('it\'s \\ done')");
    EXPECT_EQ(JsScript::Quote("a\r\nb"), R"('a\r\nb')");
    // The explicit length of 8 keeps the text after the embedded null, where a plain C string
    // would end at "nul".
    EXPECT_EQ(JsScript::Quote(std::string("nul\0tab\t", 8)), R"('nul\u0000tab\u0009')");
    // These two separators end a line in older JavaScript, which would break the literal. On the
    // right, in a raw string, each escape is six ordinary characters.
    EXPECT_EQ(JsScript::Quote("line\u2028para\u2029"), R"('line\u2028para\u2029')");
    EXPECT_EQ(JsScript::Quote("'); steal(); ('"), R"('\'); steal(); (\'')");
}

TEST_F(WebAddressTest, NumbersAreDecimalWithAPoint)
{
    EXPECT_EQ(JsScript::Number(51.5), "51.5000000");
    EXPECT_EQ(JsScript::Number(-0.00001), "-0.0000100") << "never an exponent";
    EXPECT_EQ(JsScript::Number(std::nan("")), "0");
}

TEST_F(WebAddressTest, BridgeMessagesAreReadFromTheirAddress)
{
    // Arguments are split at & before they are decoded, so the %26 stays inside its value and
    // there are three arguments, not four.
    const auto message = WebViewMessage::Parse("PageBridge://interop/x?action=Clipboard.write&string=a%20b%26c&flag");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->Scheme, "pagebridge");
    EXPECT_EQ(message->Path, "interop/x");
    ASSERT_EQ(message->Args.size(), 3u);
    EXPECT_EQ(*message->Argument("string"), "a b&c");
    // A name without = is present with an empty value, while an absent name gives a null pointer,
    // so callers must test the pointer before they read it.
    EXPECT_EQ(*message->Argument("flag"), "");
    EXPECT_EQ(message->Argument("promiseId"), nullptr);
    EXPECT_FALSE(WebViewMessage::Parse("no scheme here"));
    EXPECT_FALSE(WebViewMessage::Parse(""));
}

} // namespace
} // namespace Veltrix::Platform::SocialWebview

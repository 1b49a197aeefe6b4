/*
 * Drives token parsing and the token provider with a clock the test sets and replies it hands over
 * by hand. A request from the provider is parked by FakeRpc, and the futures the provider returned
 * stay open until the test answers it. The number of requests sent then shows whether a token came
 * from the cache or was asked for again.
 */
#include "platform/social/web/WebToken.h"
#include "engine/base/Encoding.h"
#include "engine/runtime/Time.h"
#include "protocol/platform/InternalAccountRpcClient.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::SocialWebview {
namespace {

using namespace Internal;
using namespace Promises;
using Reply = Platform::Internal::Protos::GetWebTokenActionOutProto;
using Request = Platform::Internal::Protos::GetWebTokenActionProto;

std::string Piece(std::string_view json)
{
    return Encoding::ToBase64Url(AsBytes(json));
}

// The doubled braces are how fmt writes a literal brace. The third piece is a fixed text that does
// not depend on the other two, and exp is in seconds.
std::string Token(int64_t exp, std::string_view iss = "app-1")
{
    return Piece(R"({"alg":"HS256","typ":"JWT"})") + "."
           + Piece(fmt::format(R"({{"sub":"p1","iss":"{}","exp":{},"iat":1}})", iss, exp)) + ".c2ln";
}

/// Answers the web token action as the test says, when the test says.
class FakeRpc final : public Quarnix::IRpcHelper {
public:
    struct Sent {
        int32_t method;
        std::string clientId;
        IPromise promise;
        Callback<void(Protocol::AnyMessage)> onReply;
    };

    // Completes the oldest request. It is moved out and erased before its callback runs, so a
    // callback that sends again can change the list without disturbing this one. The list must not
    // be empty.
    void Answer(Reply reply)
    {
        Sent sent = std::move(pending.front());
        pending.erase(pending.begin());
        sent.onReply(Protocol::AnyMessage(std::move(reply)));
    }

    std::vector<Sent> pending;
    // Counts every send and is not lowered by Answer, unlike the size of pending.
    int count = 0;

private:
    // Keeps the callback instead of calling it, which lets a test look at the state between
    // request and reply.
    Callback<> Send(IRpcHelper::Rpc rpc, IPromise promise, Callback<void(Protocol::AnyMessage)> onReply) override
    {
        ++count;
        pending.push_back({rpc.method, rpc.args.As<Request>().ClientId, promise, std::move(onReply)});
        return {};
    }
};

class WebTokenTest : public EngineTest {
protected:
    WebTokenTest()
    {
        CapturePlatformLog();
        Time::SetUtcNow(DateTime::FromUnixSeconds(NOW));
        provider.Initialize(&rpc, "client-7");
    }

    static Reply Success(std::string token)
    {
        Reply reply;
        reply.Status = Reply::Types::Status::SUCCESS;
        reply.AccessToken = std::move(token);
        return reply;
    }

    static constexpr int64_t NOW = 1'800'000'000;
    // The provider is given the address of rpc, so rpc is declared first and is destroyed last.
    FakeRpc rpc;
    WebTokenProvider provider;
};

TEST_F(WebTokenTest, PiecesArePaddedAsTheirLengthAsks)
{
    EXPECT_EQ(Base64Util::Decode("YWJjZGVmZw"), "abcdefg") << "length 10, two pads";
    EXPECT_EQ(Base64Util::Decode("YWJjZGVmZ2g"), "abcdefgh") << "length 11, one pad";
    EXPECT_EQ(Base64Util::Decode("YWJj"), "abc");
    EXPECT_EQ(Base64Util::Decode("-_8"), std::string("\xfb\xff", 2)) << "the URL alphabet";
    // The remainder of the length by 4 decides the padding: 10 leaves 2 and takes two pads, 11
    // leaves 3 and takes one. A remainder of 1, as here, is a lone character of 6 bits, too few
    // for a byte.
    EXPECT_EQ(Base64Util::Decode("YWJjZ"), std::nullopt) << "length 5 cannot be decoded";
    EXPECT_EQ(Base64Util::Decode("YW J"), std::nullopt);
    EXPECT_EQ(Base64Util::Decode("YW*j"), std::nullopt);
    EXPECT_EQ(TakeErrors("Error when decoding string"), 3);
    EXPECT_EQ(LogText().find("YWJjZ"), std::string::npos) << "no piece of a token is logged";
}

TEST_F(WebTokenTest, TokensAreReadPieceByPiece)
{
    const JwtContent token = JwtUtil::ParseJwtToken(Token(NOW + 60));
    EXPECT_EQ(token.Header.alg, "HS256");
    EXPECT_EQ(token.Payload.iss, "app-1");
    EXPECT_EQ(token.Payload.exp, NOW + 60);
    EXPECT_EQ(token.RawSecret, "c2ln");

    const JwtContent twoPieces = JwtUtil::ParseJwtToken("a.b");
    // The raw text is kept even when parsing fails, and the payload keeps its defaults, so exp is
    // 0.
    EXPECT_EQ(twoPieces.RawToken, "a.b");
    EXPECT_EQ(twoPieces.Payload.exp, 0);
    EXPECT_EQ(TakeErrors("Invalid JWT passed into ParseJwtToken method"), 1);

    const JwtContent badPayload =
        JwtUtil::ParseJwtToken(Piece(R"({"alg":"x"})") + "." + Piece("[not an object") + ".s");
    // The header and the payload are parsed separately, so a broken payload does not cost the
    // header that was already read.
    EXPECT_EQ(badPayload.Header.alg, "x");
    EXPECT_EQ(badPayload.Payload.iss, "");
    EXPECT_EQ(TakeErrors("Failed to parse json into object with error"), 1);
}

TEST_F(WebTokenTest, CallersShareOneRequestAndTheTokenServesUntilItExpires)
{
    const Future<JwtContent> first = provider.CachedWebToken();
    const Future<JwtContent> second = provider.CachedWebToken();
    ASSERT_EQ(rpc.count, 1) << "one platform action for both";
    EXPECT_EQ(rpc.pending[0].method, 5045);
    EXPECT_EQ(rpc.pending[0].clientId, "client-7");
    rpc.Answer(Success(Token(NOW + 10)));
    EXPECT_EQ(first.SucceededValue().Payload.iss, "app-1");
    EXPECT_EQ(second.SucceededValue().RawToken, first.SucceededValue().RawToken);

    // The token expires at NOW + 10 seconds and is valid strictly before that moment: one
    // millisecond earlier the cache still serves it, and at the exact millisecond a second request
    // goes out.
    Time::SetUtcNow(DateTime::FromUnixMilliseconds((NOW + 10) * 1000 - 1));
    EXPECT_TRUE(provider.CachedWebToken().IsCompleted()) << "the last millisecond still counts";
    EXPECT_EQ(rpc.count, 1);
    Time::SetUtcNow(DateTime::FromUnixMilliseconds((NOW + 10) * 1000));
    EXPECT_FALSE(provider.IsCachedWebTokenValid());
    EXPECT_FALSE(provider.CachedWebToken().IsCompleted());
    EXPECT_EQ(rpc.count, 2);
}

TEST_F(WebTokenTest, AnInvalidatedOrRefusedTokenIsAskedForAgain)
{
    provider.CachedWebToken();
    rpc.Answer(Success(Token(NOW + 3600)));
    // The cached token had an hour left and the clock has not moved, so the second request comes
    // from the invalidation alone.
    provider.InvalidateWebTokenCache();
    const Future<JwtContent> refused = provider.CachedWebToken();
    ASSERT_EQ(rpc.count, 2);
    Reply reply;
    reply.Status = Reply::Types::Status::ERROR_UNKNOWN;
    rpc.Answer(reply);
    EXPECT_EQ(refused.FailedException().Message(), "Error getting web token: ERROR_UNKNOWN");

    // A token that is no JSON Web Token is handed out, but asked for again the next time.
    provider.CachedWebToken();
    rpc.Answer(Success("opaque"));
    EXPECT_EQ(TakeErrors("Invalid JWT"), 1);
    EXPECT_FALSE(provider.CachedWebToken().IsCompleted());
    // Four requests: the first token, the refused one, the opaque one and this one. Neither a
    // refusal nor an unreadable token satisfies the next caller.
    EXPECT_EQ(rpc.count, 4);
}

TEST_F(WebTokenTest, AProviderThatWasNeverInitializedSendsNothing)
{
    WebTokenProvider idle;
    // The misuse is reported through a failed future, not thrown at the caller.
    EXPECT_EQ(idle.CachedWebToken().FailedException().Message(),
              "Accessing cached web token before provider was initialized");
}

} // namespace
} // namespace Veltrix::Platform::SocialWebview

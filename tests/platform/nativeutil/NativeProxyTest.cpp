#include "platform/nativeutil/NativeProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"
#include "tests/support/RecordingPasser.h"

namespace Veltrix::Platform::NativeUtil {
namespace {

using namespace Promises;
using testing::ElementsAre;

struct Contact {
    static void Describe(TypeBuilder<Contact>& type) { type.Field<&Contact::name>(); }
    std::string name;
};

class NativeProxyTest : public EngineTest {
protected:
    NativeProxyTest() { CapturePlatformLog(); }

    RecordingPasser passer;
    NativeProxy proxy{passer};
};

TEST_F(NativeProxyTest, MatchesResponsesByIdAndCancelsTheRest)
{
    const auto answered = proxy.SendTwoWayNativeRequest<Contact>("Find", Contact{"a"});
    proxy.SendOneWayNativeRequest("Poke");
    const auto garbled = proxy.SendTwoWayNativeRequest<Contact>("Find");
    const auto unanswered = proxy.SendTwoWayNativeRequest<Contact>("Find");
    EXPECT_EQ(passer.sent.at(0), (ProxyMessageInfo{"TwoWayRequest", "Find", 1, R"({"name":"a"})"}));
    EXPECT_EQ(passer.sent.at(1), (ProxyMessageInfo{"OneWayRequest", "Poke", 2, ""}));

    passer.received({"Response", "Find", 1, R"({"name":"Ada"})"});
    EXPECT_EQ(answered.SucceededValue().name, "Ada");
    EXPECT_THROW(passer.received({"2", "Find", 3, "{"}), FormatError);
    EXPECT_TRUE(garbled.FailedException().As<FormatError>());

    proxy.Dispose();
    passer.received({"Response", "Find", 4, "{}"});
    EXPECT_TRUE(unanswered.FailedException().As<PromiseCancelledException>());
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Force cancelling 1 requests"), 1);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "has been disposed of"), 1);
}

TEST_F(NativeProxyTest, AnswersManagedRequestsThatSucceed)
{
    std::vector<Promise<Contact>> promises;
    const auto handler = Unowned([&](const Contact&) {
        Future<Contact> future;
        promises.push_back(Promise<Contact>::Create(future));
        return future;
    });
    proxy.RegisterTwoWayManagedRequestHandler<Contact, Contact>("Ask", handler);
    EXPECT_THROW((proxy.RegisterTwoWayManagedRequestHandler<Contact, Contact>("Ask", handler)), ArgumentError);

    passer.received({"TwoWayRequest", "Ask", 70, "{}"});
    passer.received({"OneWayRequest", "Ask", 71, ""});
    EXPECT_EQ(TakeErrors("Details: Received one way managed request"), 1);
    promises.at(1).CompleteFailed(IoError("no"));
    promises.at(0).CompleteSucceeded({"Bo"});
    EXPECT_THAT(passer.sent, ElementsAre(ProxyMessageInfo{"Response", "Ask", 70, R"({"name":"Bo"})"}));
}

TEST_F(NativeProxyTest, DropsWhatItCannotPlaceWithoutLoggingItsContents)
{
    for (const char* mode : {"Response", "TwoWayRequest", "response", "5"})
        passer.received({mode, "Contacts", 9, R"({"name":"private"})"});
    EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("private")));
    EXPECT_EQ(TakeLog(LogLevel::Warning, "Request name: 'Contacts'.  Request id: 9"), 2);
    EXPECT_EQ(TakeErrors("Received invalid value for message mode 'response'"), 1);
    EXPECT_EQ(TakeErrors("Invalid message mode '5'"), 1);
}

} // namespace
} // namespace Veltrix::Platform::NativeUtil

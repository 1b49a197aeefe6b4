/*
 * Checks two kinds of upload ticket: one claimed from a rate that limits pending bytes, and one
 * that wraps a callback. Requests are serialized into finished buffers and read back, because a
 * claim is measured by the chunk request it is shown. Disposing a ticket gives its bytes back or
 * runs its callback, and disposing it again does nothing more.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/SandboxTest.h"
#include "upload/binding/Rates.h"
#include "upload/messages/UploadMessages.h"

namespace Drovan {
namespace {

using Engine::Bytes;

/// A chunk request of that many bytes, finished as the library reads it.
Bytes RequestOf(size_t size)
{
    Messages::UploadChunkRequestT request;
    request.body = std::make_unique<Messages::UploadChunkBodyT>();
    request.body->data.assign(size, 7);
    return Messages::SerializeToBinary(request);
}

class RateTicketTest : public Sandbox::WithSandbox<Di::EngineTest> {};

TEST_F(RateTicketTest, APendingBytesRateHoldsBackWhatPassesItsLimitUntilATicketIsGivenUp)
{
    const StageNamedInstance stage(*Engine::Guid::Parse("6f1d3a9c-52e8-47b0-a4c7-d81e95b3f260"), "scans");
    PendingBytesRate rate(stage, 6);
    const Bytes four = RequestOf(4);
    const Bytes two = RequestOf(2);

    EXPECT_TRUE(rate.areFreeTickets());
    std::unique_ptr<RateTicket> first = rate.tryClaimTicket(Messages::ReadUploadChunkRequest(four));
    ASSERT_TRUE(first) << "the first chunk always goes";
    EXPECT_FALSE(rate.tryClaimTicket(Messages::ReadUploadChunkRequest(four))) << "4 and 4 pass 6";
    std::unique_ptr<RateTicket> small = rate.tryClaimTicket(Messages::ReadUploadChunkRequest(two));
    ASSERT_TRUE(small) << "4 and 2 fit";
    // 4 + 2 = 6 meets the limit exactly: the claim is still granted, but no further ticket is
    // free.
    EXPECT_FALSE(rate.areFreeTickets());

    first->Dispose();
    first->Dispose();
    EXPECT_TRUE(rate.areFreeTickets());
    // The small ticket still holds 2, so this claim makes 2 + 4 = 6 and fits only because the
    // first ticket's 4 came back.
    EXPECT_TRUE(rate.tryClaimTicket(Messages::ReadUploadChunkRequest(four))) << "a given-up ticket frees its bytes";

    // Rates of one stage instance share what is pending.
    PendingBytesRate sameStage(stage);
    std::unique_ptr<RateTicket> held = sameStage.tryClaimTicket(Messages::ReadUploadChunkRequest(four));
    ASSERT_TRUE(held);
    EXPECT_FALSE(rate.tryClaimTicket(Messages::ReadUploadChunkRequest(four)));
}

TEST_F(RateTicketTest, AFunctionTicketRunsItsCallbackOnceWhenGivenUp)
{
    int calls = 0;
    const auto callback = FuncRateTicketCallback_FunctionApplicationBridge::Make([&] { ++calls; });
    std::unique_ptr<FuncRateTicket> ticket = FuncRateTicket::createFuncRateTicket(callback);
    ASSERT_TRUE(ticket);
    EXPECT_EQ(calls, 0);
    ticket->Dispose();
    ticket->Dispose();
    EXPECT_EQ(calls, 1);
    // Destroying a ticket that was already given up must not run the callback again.
    ticket.reset();
    EXPECT_EQ(calls, 1);

    EXPECT_THROW(FuncRateTicket::createFuncRateTicket(nullptr), Engine::NullReferenceError);
    callback->Dispose();
}

} // namespace
} // namespace Drovan

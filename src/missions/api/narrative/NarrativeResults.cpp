/*
 * Builds the result of a thread fetch, either from the server's reply or from parts the caller
 * already has.
 */
#include "missions/api/narrative/NarrativeResults.h"

#include "missions/api/narrative/ContactThread.h"
#include "protocol/contact/ContactRpc.h"

namespace Tavro {

GetContactThreadsResult::GetContactThreadsResult(const Corvane::SharedProtos::Contact::GetContactThreadsOutProto& reply)
    : Status(reply.Status == Corvane::SharedProtos::Contact::GetContactThreadsOutProto::Types::Status::SUCCESS
                 ? GetContactThreadsResultStatus::Success
                 : GetContactThreadsResultStatus::None)
{
    // Threads are converted whatever the status, so a result with status None can still carry
    // some; callers must check Status and not just the list.
    Threads.reserve(reply.NewContactThreads.size());
    for (const auto& thread : reply.NewContactThreads)
        Threads.emplace_back(thread);
}

GetContactThreadsResult::GetContactThreadsResult(GetContactThreadsResultStatus status,
                                                 std::vector<ContactThread> threads)
    : Status(status)
    , Threads(std::move(threads))
{
}

} // namespace Tavro

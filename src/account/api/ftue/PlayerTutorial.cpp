/*
 * Turns the server's tutorial messages into the client's records, leaving defaults where a message
 * has no usable value.
 */
#include "account/api/ftue/PlayerTutorial.h"

#include "core/api/util/TimeUtility.h"
#include "protocol/tutorial/TutorialRpc.h"

namespace Tavro {

PlayerTutorial::PlayerTutorial(const Protos::Tutorial::TutorialProto& proto)
    : Type(ToParsed(proto.Tutorial))
{
    // Zero or less leaves CompletedAt empty, so Completed() returns false.
    if (proto.CompletionMs > 0)
        CompletedAt = TimeUtility::ServerUnixTimeToUTC(proto.CompletionMs);
}

CompletePlayerTutorialResult::CompletePlayerTutorialResult(const Protos::Tutorial::CompleteTutorialOutProto& reply)
{
    using Wire = Protos::Tutorial::CompleteTutorialOutProto::Types::Status;
    // A status outside this range is not cast and stays None.
    if (reply.Status >= Wire::SUCCESS && reply.Status <= Wire::ERROR_TUTORIAL_ALREADY_COMPLETED)
        Status = CompletePlayerTutorialResultStatus(reply.Status);
    if (reply.CompletedTutorial)
        Tutorial.emplace(*reply.CompletedTutorial);
}

} // namespace Tavro

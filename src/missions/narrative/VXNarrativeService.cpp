/*
 * Sends thread and mission requests through the RPC manager and converts the replies into client
 * results. The ToClient overloads translate wire statuses, and CallBack delivers a result if the
 * caller gave a callback. Methods differ in what they do with a refusal: StartThread,
 * DismissThread, GetContactThreadDetails, UpdateThread and TurnInMission deliver it, while the two
 * seen calls, CompleteThread, StartMission and DismissMission end without calling back. A caller
 * that shows a waiting state has to know which kind it uses.
 */
#include "missions/narrative/VXNarrativeService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/MissionResults.h"
#include "protocol/contact/ContactRpc.h"
#include "protocol/mission/MissionRpc.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos::Contact;
using namespace Corvane::SharedProtos::Mission;
using Method = Protos::Method;

/// Wire statuses by the client member of the same name; anything unlisted is None.
template <class Client, class Wire, size_t N>
Client Map(Wire status, const std::pair<Wire, Client> (&table)[N])
{
    // A linear search through a handful of pairs; the first match wins, so a wire status should
    // appear once in a table.
    for (const auto& [wire, client] : table)
        if (wire == status)
            return client;
    // Reached by a status that the table does not list, such as one the server learns later. Every
    // Client enum used here therefore needs a None member.
    return Client::None;
}

StartContactThreadResultStatus ToClient(StartContactThreadOutProto::Types::Status status)
{
    using W = StartContactThreadOutProto::Types::Status;
    using C = StartContactThreadResultStatus;
    // Built on the first call and kept after that. ERROR_CONTACT_THREAD_ON_COOLDOWN, for example,
    // matches the fifth pair and becomes ThreadOnCooldown.
    static const std::pair<W, C> TABLE[] = {
        {W::SUCCESS, C::Success},
        {W::ERROR_INVALID_CONTACT_THREAD, C::InvalidThread},
        {W::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY, C::ThreadNotInInventory},
        {W::ERROR_CONTACT_THREAD_ALREADY_STARTED, C::ThreadAlreadyStarted},
        {W::ERROR_CONTACT_THREAD_ON_COOLDOWN, C::ThreadOnCooldown},
    };
    return Map(status, TABLE);
}

UpdateContactThreadResultStatus ToClient(UpdateContactThreadOutProto::Types::Status status)
{
    using W = UpdateContactThreadOutProto::Types::Status;
    using C = UpdateContactThreadResultStatus;
    // Two of these refusals concern the choices sent along: InvalidChoice, and
    // CannotReplaceChoice. They stay separate from the thread errors so that a caller can react to
    // them differently.
    static const std::pair<W, C> TABLE[] = {
        {W::SUCCESS, C::Success},
        {W::ERROR_INVALID_CONTACT_THREAD, C::InvalidThread},
        {W::ERROR_INVALID_POSITION, C::InvalidPosition},
        {W::ERROR_INVALID_CHOICE, C::InvalidChoice},
        {W::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY, C::ThreadNotInInventory},
        {W::ERROR_CONTACT_THREAD_NOT_ACTIVE, C::ThreadNotActive},
        {W::ERROR_CANNOT_REPLACE_CHOICE, C::CannotReplaceChoice},
    };
    return Map(status, TABLE);
}

CompleteContactThreadResultStatus ToClient(CompleteContactThreadOutProto::Types::Status status)
{
    using W = CompleteContactThreadOutProto::Types::Status;
    using C = CompleteContactThreadResultStatus;
    // CompleteThread calls back on success only, so its callers receive just the first of these
    // values.
    static const std::pair<W, C> TABLE[] = {
        {W::SUCCESS, C::Success},
        {W::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY, C::ThreadNotInInventory},
        {W::ERROR_CONTACT_THREAD_NOT_ACTIVE, C::ThreadNotActive},
        {W::ERROR_CONTACT_THREAD_MISSION_NOT_IN_INVENTORY, C::ThreadMissionNotInInventory},
        {W::ERROR_CONTACT_THREAD_MISSION_NOT_COMPLETE, C::ThreadMissionNotComplete},
    };
    return Map(status, TABLE);
}

DismissThreadResultStatus ToClient(DismissContactThreadOutProto::Types::Status status)
{
    using W = DismissContactThreadOutProto::Types::Status;
    using C = DismissThreadResultStatus;
    // The client names here drop the Thread prefix for mission errors: the wire status that
    // completion maps to ThreadMissionNotInInventory is MissionNotInInventory for a dismissal.
    static const std::pair<W, C> TABLE[] = {
        {W::SUCCESS, C::Success},
        {W::ERROR_INVALID_CONTACT_THREAD, C::InvalidThread},
        {W::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY, C::ThreadNotInInventory},
        {W::ERROR_CANNOT_DISMISS_REQUIRED_CONTACT_THREAD, C::CannotDismissRequiredThread},
        {W::ERROR_CONTACT_THREAD_MISSION_NOT_IN_INVENTORY, C::MissionNotInInventory},
        {W::ERROR_CONTACT_THREAD_MISSION_NOT_ACTIVE, C::MissionNotActive},
    };
    return Map(status, TABLE);
}

// Converts by number rather than by table, which holds only while both enums give the same meaning
// to the values 1 to 3. Renumbering either one would change results without a compile error.
GetContactThreadDetailsResultStatus ToClient(GetContactThreadDetailsOutProto::Types::Status status)
{
    const auto number = static_cast<int32_t>(status);
    // The range check keeps unknown numbers out of the client enum: 3 is cast as it is, while 0
    // and 4 both become None.
    return number >= 1 && number <= 3 ? GetContactThreadDetailsResultStatus(number)
                                      : GetContactThreadDetailsResultStatus::None;
}

template <class T>
void CallBack(const Callback<void(const T&)>& callback, const T& result)
{
    // A caller that does not care about the reply may pass an empty callback, and the result is
    // then dropped.
    if (callback)
        callback(result);
}

} // namespace

void VXNarrativeService::Describe(TypeBuilder<VXNarrativeService>& type)
{
    type.Inject(&VXNarrativeService::m_rpcManager);
}

// Each reply is delivered, refused or not, and nothing is logged here; the caller has to look at
// the status. The result carries no thread details.
void VXNarrativeService::StartThread(int64_t threadID, Callback<void(const StartContactThreadResult&)> callback)
{
    // The callback is captured by value because this call may have returned long before the reply
    // arrives.
    m_rpcManager->Send<Method::START_CONTACT_THREAD>(
        {.ThreadId = threadID}, {this, [callback](const StartContactThreadOutProto& reply) {
                                     CallBack(callback, StartContactThreadResult{ToClient(reply.Status)});
                                 }});
}

// Asks for several threads in one request. The status applies to the whole reply, not to single
// threads.
void VXNarrativeService::GetContactThreadDetails(std::vector<int64_t> threadIDs,
                                                 Callback<void(const GetContactThreadDetailsResult&)> callback)
{
    m_rpcManager->Send<Method::GET_CONTACT_THREAD_DETAILS>(
        {.ThreadIds = std::move(threadIDs)},
        {this, [callback](const GetContactThreadDetailsOutProto& reply) {
             // Threads stays empty unless the request succeeded, so an empty list alone does not
             // tell a refusal from a success without threads.
             GetContactThreadDetailsResult result{.Status = ToClient(reply.Status)};
             if (reply.Status == GetContactThreadDetailsOutProto::Types::Status::SUCCESS)
                 result.Threads = ContactProtoExtensions::ToContactThreadsDetails(reply.ContactThreads);
             else
                 LogError("Unable to get contact thread details with status {0}", EnumName(reply.Status));
             // A refusal is delivered too, so that whoever waits for these details can let go and ask again.
             CallBack(callback, result);
         }});
}

// Sends a list of choices for the thread, which is moved into the request and is no longer
// available for the reply handler.
void VXNarrativeService::UpdateThread(int64_t threadID, std::vector<int32_t> choices,
                                      Callback<void(const UpdateContactThreadResult&)> callback)
{
    m_rpcManager->Send<Method::UPDATE_CONTACT_THREAD>(
        {.ThreadId = threadID, .Choices = std::move(choices)},
        {this, [threadID, callback](const UpdateContactThreadOutProto& reply) {
             // The thread details are converted before the status is checked, so a refusal hands
             // on whatever details the reply held.
             const UpdateContactThreadResult result{
                 ToClient(reply.Status),
                 ContactProtoExtensions::ToContactThreadDetails(reply.ContactThreadDetails.Get())};
             // Logging does not end the handler; the refused result still goes to the callback
             // below.
             if (reply.Status != UpdateContactThreadOutProto::Types::Status::SUCCESS)
                 LogError("Unable to update thread ID {0} with status {1}", threadID, EnumName(reply.Status));
             // A refused choice is delivered too, so that the chat offers the options again.
             CallBack(callback, result);
         }});
}

// The callback receives only the thread details and no status, which is why it must not run for a
// refusal: the receiver could not tell the difference.
void VXNarrativeService::MarkThreadSeen(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback)
{
    m_rpcManager->Send<Method::MARK_CONTACT_THREAD_NOTIFICATION_SEEN>(
        {.ThreadId = threadID},
        {this, [threadID, callback](const MarkContactThreadNotificationSeenOutProto& reply) {
             if (reply.Status != MarkContactThreadNotificationSeenOutProto::Types::Status::SUCCESS) {
                 // The thread ID is captured for this message alone, since the handler has no
                 // other access to the request.
                 LogError("Unable to mark thread {0} seen with status {1}", threadID, EnumName(reply.Status));
                 return;
             }
             CallBack(callback, ContactProtoExtensions::ToContactThreadDetails(reply.ContactThreadDetails.Get()));
         }});
}

// Takes the ID of the thread that the mission belongs to, not a mission ID, and answers with that
// thread's updated details.
void VXNarrativeService::MarkMissionSeen(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback)
{
    m_rpcManager->Send<Method::MARK_MISSION_COMPLETE_NOTIFICATION_SEEN>(
        {.ThreadId = threadID},
        {this, [threadID, callback](const MarkMissionCompleteNotificationSeenOutProto& reply) {
             if (reply.Status != MarkMissionCompleteNotificationSeenOutProto::Types::Status::SUCCESS) {
                 LogError("Unable to mark mission seen for thread {0} with status {1}", threadID,
                          EnumName(reply.Status));
                 // A refusal ends here; the caller hears nothing and should not wait for the
                 // callback.
                 return;
             }
             CallBack(callback, ContactProtoExtensions::ToContactThreadDetails(reply.ContactThreadDetails.Get()));
         }});
}

// A delivered result has the status Success, because other replies leave the handler before the
// callback.
void VXNarrativeService::CompleteThread(int64_t threadID, Callback<void(const CompleteContactThreadResult&)> callback)
{
    m_rpcManager->Send<Method::COMPLETE_CONTACT_THREAD>(
        {.ThreadId = threadID},
        {this, [callback](const CompleteContactThreadOutProto& reply) {
             // Refusals are dropped without a log entry, unlike those of the seen calls above.
             if (reply.Status != CompleteContactThreadOutProto::Types::Status::SUCCESS)
                 return;
             CallBack(callback, CompleteContactThreadResult{
                                    ToClient(reply.Status),
                                    ContactProtoExtensions::ToContactThreadDetails(reply.ContactThreadDetails.Get())});
         }});
}

// Works like StartThread: the status is passed on for success and refusal alike, without thread
// details and without logging.
void VXNarrativeService::DismissThread(int64_t threadID, Callback<void(const DismissThreadResult&)> callback)
{
    m_rpcManager->Send<Method::DISMISS_CONTACT_THREAD>(
        {.ThreadId = threadID}, {this, [callback](const DismissContactThreadOutProto& reply) {
                                     CallBack(callback, DismissThreadResult{ToClient(reply.Status)});
                                 }});
}

// Addresses the mission by its own ID. From here on the results are built from the whole reply
// instead of from a mapped status.
void VXNarrativeService::StartMission(int64_t missionID, Callback<void(const StartMissionResult&)> callback)
{
    m_rpcManager->Send<Method::START_MISSION>({.MissionId = missionID},
                                              {this, [missionID, callback](const StartMissionOutProto& reply) {
                                                   if (reply.Status != StartMissionOutProto::Types::Status::SUCCESS) {
                                                       LogError("Unable to start mission ID {0} with status {1}",
                                                                missionID, EnumName(reply.Status));
                                                       // Returning before CallBack means that a refused
                                                       // start is visible in the log only.
                                                       return;
                                                   }
                                                   CallBack(callback, StartMissionResult(reply));
                                               }});
}

// Follows StartMission: a refusal is logged and the callback is left out, so code that closes a
// view from this callback leaves it open after a refusal.
void VXNarrativeService::DismissMission(int64_t missionID, Callback<void(const DismissMissionResult&)> callback)
{
    m_rpcManager->Send<Method::DISMISS_MISSION>(
        {.MissionId = missionID}, {this, [missionID, callback](const DismissMissionOutProto& reply) {
                                       if (reply.Status != DismissMissionOutProto::Types::Status::SUCCESS) {
                                           LogError("Unable to dismiss mission ID {0} with status {1}", missionID,
                                                    EnumName(reply.Status));
                                           return;
                                       }
                                       CallBack(callback, DismissMissionResult(reply));
                                   }});
}

// Differs from the other two mission calls in that a refusal reaches the caller as well, who has
// to check the result before using its rewards.
void VXNarrativeService::TurnInMission(int64_t missionID, Callback<void(const TurnInMissionResult&)> callback)
{
    m_rpcManager->Send<Method::TURN_IN_MISSION>(
        {.MissionId = missionID}, {this, [missionID, callback](const TurnInMissionOutProto& reply) {
                                       // There is no return after the log entry on purpose of
                                       // delivery: the next statement runs for both outcomes.
                                       if (reply.Status != TurnInMissionOutProto::Types::Status::SUCCESS)
                                           LogError("Turn in mission request for mission {0} failed with status {1}",
                                                    missionID, EnumName(reply.Status));
                                       CallBack(callback, TurnInMissionResult(reply));
                                   }});
}

} // namespace Tavro

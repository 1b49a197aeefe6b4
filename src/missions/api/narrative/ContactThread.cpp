/*
 * Turns the server's contact messages into the client's thread records. The free converters take
 * whole messages, lists or maps and hand each thread to a record's constructor, which copies plain
 * fields, translates wire states by name and turns absent parts into empty optionals. The records'
 * two questions, IsReadyToStart and HasMission, are then answered from those stored fields, and
 * only the first also reads the server's clock.
 */
#include "missions/api/narrative/ContactThread.h"

#include "core/api/rpc/ServerTime.h"
#include "core/api/util/TimeUtility.h"

namespace Tavro {

namespace {

using namespace Corvane::SharedProtos::Contact;
using WireState = ContactThreadProto::Types::ContactThreadState;
using WireConversation = ConversationDisplayProto::Types::ConversationState;

// An unset time arrives as 0 and becomes an empty optional, so that IsReadyToStart can tell a
// thread without an active time from one whose time has passed.
std::optional<DateTime> TimeUnlessZero(int64_t unixMilliseconds)
{
    if (unixMilliseconds == 0)
        return std::nullopt;
    return TimeUtility::ServerUnixTimeToUTC(unixMilliseconds);
}

// Keeps a missing history apart from a present one that has no choices yet and stands at position
// 0.
std::optional<ContactConversationHistory> HistoryOf(const Protocol::Optional<ConversationHistoryProto>& proto)
{
    if (!proto)
        return std::nullopt;
    return ContactConversationHistory(*proto);
}

} // namespace

ContactConversationHistory::ContactConversationHistory(const ConversationHistoryProto& proto)
    : Choices(proto.Choices)
    , Position(proto.Position)
    , ThreadNotificationSeen(proto.ThreadNotificationSeen)
    , MissionNotificationSeen(proto.MissionNotificationSeen)
{
}

ContactThread::ContactThread(const ContactThreadProto& proto)
    : Character(proto.Character)
    , ThreadID(proto.ThreadId)
    , MissionID(proto.MissionId)
    , TemplateID(proto.ThreadTemplateId)
    , State(ContactProtoExtensions::ToNarrativeThreadState(proto.State))
    , PoolType(proto.ThreadPool)
    , ConversationHistory(HistoryOf(proto.ConversationHistory))
    , VersionNumber(proto.VersionNumber)
    , CreatedAt(TimeUtility::ServerUnixTimeToUTC(proto.CreatedTimeMs))
    , ActiveAt(TimeUnlessZero(proto.ActiveTimeMs))
    , StartedAt(TimeUnlessZero(proto.StartTimeMs))
    , EndedAt(TimeUnlessZero(proto.EndTimeMs))
{
}

bool ContactThread::IsReadyToStart() const
{
    // ActiveAt must be tested before it is read, so a ready thread without an active time is never
    // ready to start. The comparison is strict: at exactly the active time the answer is still
    // false.
    return State == ContactThreadState::Ready && ActiveAt && ServerTime::UTCNow() > *ActiveAt;
}

ContactThreadDetails::ContactThreadDetails(const ContactThreadDetailsProto& proto)
    : ThreadID(proto.ThreadId)
{
    // Without a display the fields set here keep their defaults, and the history stays empty too,
    // since it comes from the display and not from the nested thread.
    if (const ConversationDisplayProto* display = proto.ConversationDisplay.Get()) {
        Character = display->Character;
        Title = display->IdConversationTitle;
        ConversationAssetTemplateID = display->AssetConversation;
        ConversationState = ContactProtoExtensions::ToConversationState(display->State);
        ConversationHistory = HistoryOf(display->ConversationHistory);
    }
    if (proto.Mission)
        Mission.emplace(*proto.Mission);
    if (proto.MissionDisplay)
        MissionDisplay.emplace(*proto.MissionDisplay);
    // The pool is all that is taken from the nested thread; without one, PoolType stays at its
    // zero value.
    if (proto.Thread)
        PoolType = proto.Thread->ThreadPool;
}

bool ContactThreadDetails::HasMission() const
{
    using MissionState = Corvane::SharedProtos::Mission::MissionProto::Types::MissionState;
    if (!Mission)
        return false;
    // A mission in any other state counts as none, so Mission can be set while this returns false.
    const MissionState state = Mission->Proto.State;
    return state == MissionState::ACTIVE || state == MissionState::SUCCESS || state == MissionState::FAILED;
}

namespace ContactProtoExtensions {

ContactThreads ToContactThreads(const Corvane::SharedProtos::Common::ContactThreadsProto& proto)
{
    ContactThreads threads;
    // With ids 7, 9, 7 the map ends with two entries, and 7 holds the third message's thread.
    for (const auto& thread : proto.ContactThreads)
        threads.insert_or_assign(thread.ThreadId, ContactThread(thread));
    return threads;
}

std::vector<ContactThread> ToContactThreads(const std::vector<ContactThreadProto>& protos)
{
    // The vector's range constructor builds each record in place, which the explicit ContactThread
    // constructor allows. Unlike the map overload, this keeps threads with a repeated id.
    return {protos.begin(), protos.end()};
}

std::vector<ContactThreadDetailsPtr> ToContactThreadsDetails(const std::vector<ContactThreadDetailsProto>& protos)
{
    std::vector<ContactThreadDetailsPtr> details;
    details.reserve(protos.size());
    // The address of an element is never null, so no entry is null and each keeps its message's
    // index.
    for (const auto& proto : protos)
        details.push_back(ToContactThreadDetails(&proto));
    return details;
}

std::optional<ContactThread> ToContactThread(const ContactThreadProto* proto)
{
    return proto ? std::optional(ContactThread(*proto)) : std::nullopt;
}

ContactThreadDetailsPtr ToContactThreadDetails(const ContactThreadDetailsProto* proto)
{
    return proto ? std::make_shared<const ContactThreadDetails>(*proto) : nullptr;
}

bool IsDailyPool(ContactThreadPoolType pool)
{
    // Compares by number, so it relies on the daily pools being numbered without a gap: 3 and 8
    // pass, 2 and 9 do not. A pool added outside that range needs a change here.
    return pool >= ContactThreadPoolType::CONTACT_THREAD_POOL_DAILY
           && pool <= ContactThreadPoolType::CONTACT_THREAD_POOL_DAILY_HARD;
}

ContactThreadState ToNarrativeThreadState(WireState state)
{
    switch (state) {
    case WireState::READY:
        return ContactThreadState::Ready;
    case WireState::ACTIVE:
        return ContactThreadState::Active;
    case WireState::QUEUED:
        return ContactThreadState::Queued;
    case WireState::UNLOCKED:
        return ContactThreadState::Unlocked;
    case WireState::COMPLETED:
        return ContactThreadState::Completed;
    case WireState::DISMISSED:
        return ContactThreadState::Dismissed;
    // A state this client does not know becomes None, which makes both IsActive and IsReady false.
    default:
        return ContactThreadState::None;
    }
}

ContactConversationState ToConversationState(WireConversation state)
{
    switch (state) {
    case WireConversation::ACTIVE:
        return ContactConversationState::Active;
    case WireConversation::ACTIVE_MISSION:
        return ContactConversationState::ActiveMission;
    case WireConversation::ARCHIVED:
        return ContactConversationState::Archived;
    default:
        return ContactConversationState::None;
    }
}

} // namespace ContactProtoExtensions

} // namespace Tavro

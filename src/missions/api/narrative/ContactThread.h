#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "missions/api/Mission.h"
#include "missions/api/MissionDisplay.h"
#include "missions/api/narrative/ContactThreadFwd.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/contact/Contact.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

/// A thread's state on the client. The numbers differ from the wire's, so conversion goes by name.
enum class ContactThreadState : int32_t { None, Ready, Active, Queued, Unlocked, Completed, Dismissed };

/// How a conversation is shown.
enum class ContactConversationState : int32_t { None, Active, Archived, ActiveMission };

/// How far the player got in a conversation, as the server recorded it.
struct ContactConversationHistory {
    explicit ContactConversationHistory(const Corvane::SharedProtos::Contact::ConversationHistoryProto& proto);

    bool operator==(const ContactConversationHistory&) const = default;

    /// The option taken at each choice point of the story, in order.
    std::vector<int32_t> Choices;
    int32_t Position = 0;
    bool ThreadNotificationSeen = false;
    bool MissionNotificationSeen = false;
};

/// One story conversation with a contact, as the inventory carries it.
struct ContactThread {
    explicit ContactThread(const Corvane::SharedProtos::Contact::ContactThreadProto& proto);

    bool IsActive() const { return State == ContactThreadState::Active; }
    bool IsReady() const { return State == ContactThreadState::Ready; }
    /// Ready, and its active time has passed on the server's clock.
    bool IsReadyToStart() const;

    Corvane::SharedProtos::Common::Character Character{};
    int64_t ThreadID = 0;
    /// 0 for a thread without a mission.
    int64_t MissionID = 0;
    std::string TemplateID;
    ContactThreadState State = ContactThreadState::None;
    Corvane::SharedProtos::Contact::ContactThreadPoolType PoolType{};
    std::optional<ContactConversationHistory> ConversationHistory;
    int32_t VersionNumber = 0;
    DateTime CreatedAt;
    std::optional<DateTime> ActiveAt;
    std::optional<DateTime> StartedAt;
    std::optional<DateTime> EndedAt;
};

/// A thread with what the chat shows of it: its story, title and mission.
struct ContactThreadDetails {
    explicit ContactThreadDetails(const Corvane::SharedProtos::Contact::ContactThreadDetailsProto& proto);

    /// The thread has a mission that is under way, done or failed, and not yet turned in.
    bool HasMission() const;

    int64_t ThreadID = 0;
    Corvane::SharedProtos::Common::Character Character{};
    /// A localization key; empty without a display.
    std::string Title;
    /// Names the story script; empty without a display.
    std::string ConversationAssetTemplateID;
    ContactConversationState ConversationState = ContactConversationState::None;
    std::optional<ContactConversationHistory> ConversationHistory;
    std::optional<Tavro::Mission> Mission;
    std::optional<Tavro::MissionDisplay> MissionDisplay;
    Corvane::SharedProtos::Contact::ContactThreadPoolType PoolType{};
};

/// Client records of the contact messages.
namespace ContactProtoExtensions {

/// By thread id, in the message's order; a repeated id keeps the last thread.
ContactThreads ToContactThreads(const Corvane::SharedProtos::Common::ContactThreadsProto& proto);
std::vector<ContactThread>
ToContactThreads(const std::vector<Corvane::SharedProtos::Contact::ContactThreadProto>& protos);
std::vector<ContactThreadDetailsPtr>
ToContactThreadsDetails(const std::vector<Corvane::SharedProtos::Contact::ContactThreadDetailsProto>& protos);
std::optional<ContactThread> ToContactThread(const Corvane::SharedProtos::Contact::ContactThreadProto* proto);
/// Null for a null message.
ContactThreadDetailsPtr ToContactThreadDetails(const Corvane::SharedProtos::Contact::ContactThreadDetailsProto* proto);
/// The daily pools, 3 to 8.
bool IsDailyPool(Corvane::SharedProtos::Contact::ContactThreadPoolType pool);
ContactThreadState
ToNarrativeThreadState(Corvane::SharedProtos::Contact::ContactThreadProto::Types::ContactThreadState state);
ContactConversationState
ToConversationState(Corvane::SharedProtos::Contact::ConversationDisplayProto::Types::ConversationState state);

} // namespace ContactProtoExtensions

} // namespace Tavro

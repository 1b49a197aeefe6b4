/*
 * Turns contact messages into client records that lift out the most used fields and keep the full
 * message beside them. ContactProtoExtensions is the entry point for whole lists, optional threads
 * and thread details, and relies on the two constructors to copy the fields.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "missions/narrative/ContactThreadFwd.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/contact/Contact.h"

#include <optional>

namespace Tavro {

/// One story conversation with a contact, as the server last reported it.
struct ContactThread {
    // Proto must stay the last member: members are initialized in the order of their declaration,
    // so the ids and the state are read from the parameter before it is moved from.
    explicit ContactThread(Corvane::SharedProtos::Contact::ContactThreadProto proto)
        : ThreadId(proto.ThreadId)
        , Character(proto.Character)
        , State(proto.State)
        , Proto(std::move(proto))
    {
    }

    int64_t ThreadId = 0;
    Corvane::SharedProtos::Common::Character Character{};
    Corvane::SharedProtos::Contact::ContactThreadProto::Types::ContactThreadState State{};
    Corvane::SharedProtos::Contact::ContactThreadProto Proto;
};

/// A thread with what the chat shows of it.
struct ContactThreadDetails {
    // A message without a thread still gives a record, with a default thread inside.
    explicit ContactThreadDetails(const Corvane::SharedProtos::Contact::ContactThreadDetailsProto& proto)
        : ThreadId(proto.ThreadId)
        , Thread(proto.Thread.OrDefault())
        , Proto(proto)
    {
    }

    int64_t ThreadId = 0;
    ContactThread Thread;
    Corvane::SharedProtos::Contact::ContactThreadDetailsProto Proto;
};

/// Client records of the contact messages.
struct ContactProtoExtensions {
    /// By thread id, in the message's order.
    static ContactThreads ToContactThreads(const Corvane::SharedProtos::Common::ContactThreadsProto& proto)
    {
        ContactThreads threads;
        // If an id occurs twice in the message, the later entry replaces the earlier one.
        for (const auto& thread : proto.ContactThreads)
            threads.insert_or_assign(thread.ThreadId, ContactThread(thread));
        return threads;
    }
    static std::optional<ContactThread> ToContactThread(const Corvane::SharedProtos::Contact::ContactThreadProto* proto)
    {
        // A null message means no thread and gives an empty optional.
        return proto ? std::optional(ContactThread(*proto)) : std::nullopt;
    }
    static ContactThreadDetails
    ToContactThreadDetails(const Corvane::SharedProtos::Contact::ContactThreadDetailsProto& proto)
    {
        return ContactThreadDetails(proto);
    }
};

} // namespace Tavro

#pragma once

#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "protocol/common/CharacterFwd.h"

#include <cstdint>

namespace Tavro {

class ContactDataDetails;

/// A contact's row under the robots' list: its portrait, and a line for each of its threads.
class IContactCell : public virtual Object {
public:
    virtual void Prepare(const ContactDataDetails& data) = 0;
    /// The contact's portrait was tapped.
    virtual Event<Corvane::SharedProtos::Common::Character>& OnBotTap() = 0;
    /// A thread's line was tapped, with the thread's id.
    virtual Event<int64_t>& OnThreadTap() = 0;
};

/// The row of the contact who gives the daily missions, with a line for each mission under way.
class IMissionThreadCell : public IContactCell {};

/// The row of any other contact, with a line for each open conversation.
class ICommsFocusedBotInfoCell : public IContactCell {};

} // namespace Tavro

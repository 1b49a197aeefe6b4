#pragma once

#include "platform/plugin/Quarnix.h"
#include "protocol/runtime/MessageType.h"

namespace Veltrix::Quarnix {

/// What parses a message class where the class itself is not known: see Protocol::AnyMessage::Parse.
template <Protocol::Message T>
struct MessageParserFor {
    static const Protocol::MessageType& Instance() { return T::TYPE; }
};

} // namespace Veltrix::Quarnix

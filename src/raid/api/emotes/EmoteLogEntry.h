#pragma once

#include "protocol/Protos.h"
#include "protocol/emote/Emote.h"

#include <string>

namespace Tavro {

/// One entry of a shared emote log. An empty receiver means the emote went to everyone.
class EmoteLogEntry {
public:
    EmoteLogEntry() = default;
    explicit EmoteLogEntry(Protos::Emote::EmoteLogEntryProto proto)
        : m_proto(std::move(proto))
    {
    }

    const std::string& SenderCodename() const { return m_proto.SenderCodename; }
    const std::string& ReceiverCodename() const { return m_proto.ReceiverCodename; }
    int64_t ID() const { return m_proto.Id; }
    Protos::Emote::EmoteType Emote() const { return m_proto.Emote; }

private:
    Protos::Emote::EmoteLogEntryProto m_proto;
};

} // namespace Tavro

/*
 * Answers questions about guild limits from one stored settings message, which Set replaces as a
 * whole.
 */
#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "social/api/guilds/IGuildSettingsTemplate.h"

namespace Tavro {

/// The limits of a guild, as the template service fills them.
class GuildSettingsTemplate final : public IGuildSettingsTemplate {
public:
    int32_t GuildMemberLimit() const override { return m_proto.GuildMemberLimit; }
    int32_t GuildNameCharacterLimit() const override { return m_proto.GuildNameCharacterLimit; }
    int32_t GuildDescriptionCharacterLimit() const override { return m_proto.GuildDescriptionCharacterLimit; }

    void Set(const Protos::Settings::GuildSettingsTemplateProto& proto) { m_proto = proto; }

private:
    // Until Set is called, the getters return whatever a default-constructed message holds, so a
    // limit read that early is not yet the server's.
    Protos::Settings::GuildSettingsTemplateProto m_proto;
};

} // namespace Tavro

/*
 * Keeps guild portrait templates in a map keyed by portrait, filled from protocol messages and
 * read through the lookup interface.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "social/api/guilds/IGuildPortraitTemplates.h"

namespace Tavro {

/// The guild pictures, as the template service fills them.
class GuildPortraitTemplates final : public IGuildPortraitTemplates {
public:
    const GuildPortraitTemplate* TryGetTemplate(Protos::Guild::GuildPortrait portrait) const override
    {
        return m_portraits.TryGet(portrait);
    }

    void AddOrUpdateTemplate(const Protos::Settings::ClientGuildPortraitTemplateProto& proto)
    {
        // A second message for the same portrait replaces the whole entry, so the last one wins
        // and no duplicates arise.
        m_portraits[proto.Portrait] = {proto.Portrait, proto.IconAssetName, proto.Name, proto.Description};
    }

private:
    OrderedMap<Protos::Guild::GuildPortrait, GuildPortraitTemplate> m_portraits;
};

} // namespace Tavro

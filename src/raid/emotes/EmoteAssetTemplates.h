/*
 * Holds asset details by emote type: the service's protos go in through AddOrUpdateInfo, and
 * readers look them up by emote.
 */
#pragma once

#include "protocol/settings/ClientGameMasterTemplates.h"
#include "raid/api/emotes/IEmoteAssetTemplates.h"

namespace Tavro {

/// The emotes, as the template service fills them.
class EmoteAssetTemplates final : public IEmoteAssetTemplates {
public:
    const OrderedMap<Protos::Emote::EmoteType, EmoteAssetInfo>& AssetInfo() const override { return m_assetInfo; }
    const EmoteAssetInfo* TryGetEmoteInfo(Protos::Emote::EmoteType emoteType) const override
    {
        return m_assetInfo.TryGet(emoteType);
    }

    void AddOrUpdateInfo(const Protos::Settings::ClientEmoteAssetTemplateProto& proto)
    {
        // An emote that comes again replaces its whole entry. The values are positional, so their
        // order must match EmoteAssetInfo's fields.
        m_assetInfo[proto.Emote] = {proto.Enabled, proto.Emote, proto.AssetBundleName, proto.PrefabName};
    }

private:
    OrderedMap<Protos::Emote::EmoteType, EmoteAssetInfo> m_assetInfo;
};

} // namespace Tavro

#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/emote/EmoteFwd.h"

namespace Tavro {

/// Where an emote's picture is.
struct EmoteAssetInfo {
    bool IsEnabled = false; ///< Whether the emote list offers it.
    Protos::Emote::EmoteType Type{};
    std::string AssetBundleName;
    std::string PrefabName;
};

/// The emotes of raids.
class IEmoteAssetTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Emote::EmoteType, EmoteAssetInfo>& AssetInfo() const = 0;
    virtual const EmoteAssetInfo* TryGetEmoteInfo(Protos::Emote::EmoteType emoteType) const = 0;
};

} // namespace Tavro

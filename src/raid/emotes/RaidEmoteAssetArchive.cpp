/*
 * Turns an emote into its sprite by looking up its template and loading from the bundle and prefab
 * named there.
 */
#include "raid/emotes/RaidEmoteAssetArchive.h"

namespace Tavro {

void RaidEmoteAssetArchive::Describe(TypeBuilder<RaidEmoteAssetArchive>& type)
{
    type.Inject(&RaidEmoteAssetArchive::m_assetTemplates);
}

Task<Ref<Sprite>> RaidEmoteAssetArchive::GetAsync(Protos::Emote::EmoteType emote)
{
    const EmoteAssetInfo* info = m_assetTemplates->TryGetEmoteInfo(emote);
    // An emote without a template gives null instead of a load.
    if (!info)
        co_return nullptr;
    const BundledAssetPath path{info->AssetBundleName, info->PrefabName};
    co_return co_await GetAsync(path);
}

} // namespace Tavro

/*
 * Declares an archive that loads sprites either by bundle path or by emote, the second resting on
 * the first.
 */
#pragma once

#include "assets/archives/GenericBundledAssetArchive.h"
#include "engine/graphics/Sprite.h"
#include "raid/api/emotes/IEmoteAssetTemplates.h"

namespace Tavro {

/// The emotes' pictures, from where their templates say they are.
class RaidEmoteAssetArchive final : public GenericBundledAssetArchive<Sprite>,
                                    public IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite> {
public:
    static void Describe(TypeBuilder<RaidEmoteAssetArchive>& type);

    using GenericBundledAssetArchive::GetAsync;
    // This overload would hide the base's GetAsync by path, which it calls itself, without the
    // using line above.
    Task<Ref<Sprite>> GetAsync(Protos::Emote::EmoteType emote) override;

private:
    Ref<IEmoteAssetTemplates> m_assetTemplates;
};

} // namespace Tavro

/*
 * Turns a card's display data into bundle, atlas and sprite names, and leaves the loading to the
 * base archive.
 */
#include "widgets/cards/CombatCardComposableIconImageAssetArchive.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace Tavro {

void CombatCardComposableIconImageAssetArchive::Describe(TypeBuilder<CombatCardComposableIconImageAssetArchive>& type)
{
    type.NoMembers();
}

Task<Ref<Sprite>> CombatCardComposableIconImageAssetArchive::GetAsync(CombatCardDisplay display)
{
    return BundledSpriteArchiveBase::GetAsync(
        BundledSpriteInfo(display.AssetBundleName, AtlasNameOf(display), display.IconAssetName));
}

std::string CombatCardComposableIconImageAssetArchive::AtlasNameOf(const CombatCardDisplay& display)
{
    std::string bundle = display.AssetBundleName;
    // A bundle named "cards/robots" gives "Atlas_cardsrobots". The whole-card archive calls this
    // too, so a change here moves both lookups.
    std::erase(bundle, '/');
    return ATLAS_PREFIX + bundle;
}

} // namespace Tavro

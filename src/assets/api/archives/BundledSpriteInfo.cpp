/*
 * Builds sprite locations from plain names or from protocol messages, and turns them into log text
 * and hash codes. Both message constructors delegate to the one that takes three strings, so the
 * fields are filled in a single place.
 */
#include "assets/api/archives/BundledSpriteInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/values/HashCode.h"
#include "protocol/episode/Episode.h"
#include "protocol/mission/Mission.h"

namespace Tavro {

void BundledSpriteInfo::Describe(TypeBuilder<BundledSpriteInfo>& type)
{
    type.Field<&BundledSpriteInfo::AssetBundleName>()
        .Field<&BundledSpriteInfo::SpriteAtlasName>()
        .Field<&BundledSpriteInfo::SpriteName>();
}

BundledSpriteInfo::BundledSpriteInfo(std::string assetBundleName, std::string spriteAtlasName, std::string spriteName)
    : AssetBundleName(std::move(assetBundleName))
    , SpriteAtlasName(std::move(spriteAtlasName))
    , SpriteName(std::move(spriteName))
{
}

BundledSpriteInfo::BundledSpriteInfo(const Protos::Mission::MissionIconAssetProto& proto)
    : BundledSpriteInfo(proto.AssetBundleName, proto.IconAtlasName, proto.IconFileName)
{
}

// The message names its parts differently from a mission icon: the asset atlas and asset file
// become the atlas and the sprite.
BundledSpriteInfo::BundledSpriteInfo(const Protos::Episode::MissionBoardImageAssetProto& proto)
    : BundledSpriteInfo(proto.AssetBundleName, proto.AssetAtlasName, proto.AssetFileName)
{
}

std::string BundledSpriteInfo::ToString() const
{
    return fmt::format("bundle:{} atlas:{} sprite:{}", AssetBundleName, SpriteAtlasName, SpriteName);
}

// Hashes the same three fields that the defaulted equality compares, so equal locations get equal
// codes. The text is hashed as it stands, so case matters.
int BundledSpriteInfo::GetHashCode() const
{
    return Tarrow::HashCode::Get(AssetBundleName, SpriteAtlasName, SpriteName);
}

} // namespace Tavro

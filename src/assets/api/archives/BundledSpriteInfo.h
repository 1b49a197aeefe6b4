/*
 * Defines a small value type that names a sprite by bundle, atlas and sprite name, comparable and
 * hashable for use as a key.
 */
#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"

#include <string>

namespace Corvane::SharedProtos::Mission {
struct MissionIconAssetProto;
}
namespace Corvane::SharedProtos::Episode {
struct MissionBoardImageAssetProto;
}

namespace Tavro {

/// Where a sprite lies: on its own in a bundle, or in an atlas there.
struct BundledSpriteInfo {
    static void Describe(TypeBuilder<BundledSpriteInfo>& type);

    BundledSpriteInfo() = default;
    BundledSpriteInfo(std::string assetBundleName, std::string spriteAtlasName, std::string spriteName);
    // Not explicit, so a message can be passed directly where a location is expected.
    BundledSpriteInfo(const Protos::Mission::MissionIconAssetProto& proto);
    BundledSpriteInfo(const Protos::Episode::MissionBoardImageAssetProto& proto);

    // An empty atlas name is the mark of a sprite that lies on its own; a default-constructed
    // location counts as such too.
    bool IsAtlased() const { return !SpriteAtlasName.empty(); }
    std::string ToString() const;
    int GetHashCode() const;
    bool operator==(const BundledSpriteInfo&) const = default;

    std::string AssetBundleName;
    std::string SpriteAtlasName;
    std::string SpriteName;
};

} // namespace Tavro

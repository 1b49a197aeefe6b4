#pragma once

#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/tinkrel/TinkrelCommonFwd.h"

namespace Tavro {

/// Which bundle, icons and models belong to a robot.
struct CharacterAssetData {
    bool IsEnabled = false;
    Protos::Common::Character Character{};
    std::string AssetBundleName;
    std::string AssetLargeIcon;
    std::string AssetSmallIcon;
    std::string CombatPrefabName;
    std::string MapPrefabName;
    std::string UIPrefabName;
    std::string RaidBackgroundPrefabName;
    std::string RaidPOIPrefabName;
};

/// Which bundle, icons and models belong to a companion.
struct TinkrelAssetData {
    bool IsEnabled = false;
    Protos::Tinkrel::Tinkrel Tinkrel{};
    std::string AssetBundleName;
    std::string AssetLargeIcon;
    std::string AssetSmallIcon;
    std::string PrefabName;
    std::string UIPrefabName;
    std::string MapPrefabName;
    std::string AssetSpriteSheet; ///< The portrait sheet that all companions share.
};

/// The asset names of robots and companions. A record is updated in place, so whoever holds it sees the change.
class IAssetGameMasterTemplates : public virtual Object {
public:
    virtual std::vector<const CharacterAssetData*> CharacterAssets() const = 0;
    virtual std::vector<const TinkrelAssetData*> TinkrelAssets() const = 0;
    virtual const CharacterAssetData* TryGetCharacterAssetData(Protos::Common::Character character) const = 0;
    virtual const TinkrelAssetData* TryGetTinkrelAssets(Protos::Tinkrel::Tinkrel tinkrel) const = 0;
};

} // namespace Tavro

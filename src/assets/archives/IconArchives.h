#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "assets/archives/BundledAssetArchiveBase.h"
#include "assets/archives/StaticSpriteArchiveBase.h"
#include "protocol/common/Character.h"
#include "protocol/common/Loot.h"
#include "protocol/inapppurchase/InAppPurchaseCurrency.h"
#include "protocol/map/MapCommon.h"
#include "protocol/player/PlayerProgression.h"
#include "protocol/relic/RelicCommon.h"
#include "protocol/tinkrel/TinkrelCommon.h"

// The archives of icons that need nothing beyond their table.

namespace Tavro {

/// The emblems of the robots' classes.
class CharacterClassIconArchive final : public AssetArchiveBase<Protos::Common::CharacterClass, Sprite> {
public:
    static void Describe(TypeBuilder<CharacterClassIconArchive>& type);
};

/// The emblems of the companions' classes.
class TinkrelClassIconArchive final : public AssetArchiveBase<Protos::Tinkrel::TinkrelClass, Sprite> {
public:
    static void Describe(TypeBuilder<TinkrelClassIconArchive>& type);
};

/// The emblems of the regions' classes.
class RegionClassIconAssetArchive final : public AssetArchiveBase<Protos::Map::RegionClass, Sprite> {
public:
    static void Describe(TypeBuilder<RegionClassIconAssetArchive>& type);
};

/// Icons that stand for a whole kind of reward, in place of each reward's own.
class RewardIconAssetArchive final : public AssetArchiveBase<Protos::Common::LootItemProto::TypeOneofCase, Sprite> {
public:
    static void Describe(TypeBuilder<RewardIconAssetArchive>& type);
};

/// The upgrade points of each progression track.
class BotUpgradePointIconArchive final
    : public BundledAssetArchiveBase<Protos::Player::PlayerProgressionTrackType, Sprite> {
public:
    static void Describe(TypeBuilder<BotUpgradePointIconArchive>& type);
};

/// The experience of each progression track.
class XPIconArchive final : public BundledAssetArchiveBase<Protos::Player::PlayerProgressionTrackType, Sprite> {
public:
    static void Describe(TypeBuilder<XPIconArchive>& type);
};

/// Boost cores.
class CharacterModItemIconAssetArchive final : public BundledAssetArchiveBase<std::string, Sprite> {
public:
    static void Describe(TypeBuilder<CharacterModItemIconAssetArchive>& type);
};

/// The emblems inside boost cores.
class CharacterModItemInnerIconAssetArchive final : public BundledAssetArchiveBase<std::string, Sprite> {
public:
    static void Describe(TypeBuilder<CharacterModItemInnerIconAssetArchive>& type);
};

/// The shop's currencies.
class CurrencyIconAssetArchive final
    : public BundledAssetArchiveBase<Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency, Sprite> {
public:
    static void Describe(TypeBuilder<CurrencyIconAssetArchive>& type);
};

/// The inventory's items.
class InventoryItemIconAssetArchive final : public BundledAssetArchiveBase<std::string, Sprite> {
public:
    static void Describe(TypeBuilder<InventoryItemIconAssetArchive>& type);
};

/// The symbols of a private lobby's code.
class PrivateLobbyCodeIconAssetArchive final : public BundledAssetArchiveBase<int32_t, Sprite> {
public:
    static void Describe(TypeBuilder<PrivateLobbyCodeIconAssetArchive>& type);
};

/// The numbered rank badges, by power level or by rank.
class RankIconAssetArchive final : public BundledAssetArchiveBase<std::string, Sprite> {
public:
    static constexpr std::string_view NumberedRankPrefix = "NUMBERED_RANK_";

    static void Describe(TypeBuilder<RankIconAssetArchive>& type);

    using BundledAssetArchiveBase::GetAsync;
    /// By the power level's name.
    Task<Ref<Sprite>> GetAsync(Protos::Tinkrel::TinkrelPowerLevelType powerLevel);
    /// "NUMBERED_RANK_" and the rank in decimal digits.
    Task<Ref<Sprite>> GetAsync(int32_t rankValue);

protected:
    Task<AssetList<>> GetSubAssetsOfTypeAsync(std::string, const Type&) override;
};

/// Relics.
class RelicIconAssetArchive final : public StaticSpriteArchiveBase<Protos::Relic::Relic> {
public:
    static void Describe(TypeBuilder<RelicIconAssetArchive>& type);
};

/// Relic unlockers.
class RelicUnlockerIconAssetArchive final : public StaticSpriteArchiveBase<Protos::Relic::RelicUnlockerType> {
public:
    static void Describe(TypeBuilder<RelicUnlockerIconAssetArchive>& type);
};

/// Experience accelerators.
class XpAcceleratorIconArchive final : public StaticSpriteArchiveBase<Protos::Player::XpBoostType> {
public:
    static void Describe(TypeBuilder<XpAcceleratorIconArchive>& type);
};

} // namespace Tavro

/*
 * Describes the icon archives, which add no fields to those of their base templates, and turns
 * rank keys into the string keys of the rank table.
 */
#include "assets/archives/IconArchives.h"

#include "engine/base/Enum.h"

namespace Tavro {

// clang-format off
void CharacterClassIconArchive::Describe(TypeBuilder<CharacterClassIconArchive>& type) { type.NoMembers(); }
void TinkrelClassIconArchive::Describe(TypeBuilder<TinkrelClassIconArchive>& type) { type.NoMembers(); }
void RegionClassIconAssetArchive::Describe(TypeBuilder<RegionClassIconAssetArchive>& type) { type.NoMembers(); }
void RewardIconAssetArchive::Describe(TypeBuilder<RewardIconAssetArchive>& type) { type.NoMembers(); }
void BotUpgradePointIconArchive::Describe(TypeBuilder<BotUpgradePointIconArchive>& type) { type.NoMembers(); }
void XPIconArchive::Describe(TypeBuilder<XPIconArchive>& type) { type.NoMembers(); }
void CharacterModItemIconAssetArchive::Describe(TypeBuilder<CharacterModItemIconAssetArchive>& type)
    { type.NoMembers(); }
void CharacterModItemInnerIconAssetArchive::Describe(TypeBuilder<CharacterModItemInnerIconAssetArchive>& type)
    { type.NoMembers(); }
void CurrencyIconAssetArchive::Describe(TypeBuilder<CurrencyIconAssetArchive>& type) { type.NoMembers(); }
void InventoryItemIconAssetArchive::Describe(TypeBuilder<InventoryItemIconAssetArchive>& type) { type.NoMembers(); }
void PrivateLobbyCodeIconAssetArchive::Describe(TypeBuilder<PrivateLobbyCodeIconAssetArchive>& type)
    { type.NoMembers(); }
void RankIconAssetArchive::Describe(TypeBuilder<RankIconAssetArchive>& type) { type.NoMembers(); }
void RelicIconAssetArchive::Describe(TypeBuilder<RelicIconAssetArchive>& type) { type.NoMembers(); }
void RelicUnlockerIconAssetArchive::Describe(TypeBuilder<RelicUnlockerIconAssetArchive>& type) { type.NoMembers(); }
void XpAcceleratorIconArchive::Describe(TypeBuilder<XpAcceleratorIconArchive>& type) { type.NoMembers(); }
// clang-format on

Task<Ref<Sprite>> RankIconAssetArchive::GetAsync(Protos::Tinkrel::TinkrelPowerLevelType powerLevel)
{
    // Picks the string overload inherited from the base, so waiting, table and default apply as
    // for any other key.
    return GetAsync(Engine::EnumName(powerLevel));
}

Task<Ref<Sprite>> RankIconAssetArchive::GetAsync(int32_t rankValue)
{
    // Rank 7 gives "NUMBERED_RANK_7", with no padding, so the table's keys must be written the
    // same way. The prefix is a string_view and is made a string first, so that the two can be
    // joined with a plus.
    return GetAsync(std::string(NumberedRankPrefix) + std::to_string(rankValue));
}

// This is no coroutine, so the exception leaves the call itself and does not wait for the task to
// be awaited.
Task<AssetList<>> RankIconAssetArchive::GetSubAssetsOfTypeAsync(std::string, const Type&)
{
    throw NotSupportedError("Rank icons have no sub-assets");
}

} // namespace Tavro

/*
 * Builds two lookup tables from the serialized lists once injection is done, then answers badge
 * queries from them. A name is first turned into its category and the category into its asset, so
 * Construct has to run before a query can find anything.
 */
#include "map/regions/info/RegionBadges.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void RegionBadges::BadgeCategoryMapping::Describe(TypeBuilder<BadgeCategoryMapping>& type)
{
    type.Field<&BadgeCategoryMapping::BadgeName>().Field<&BadgeCategoryMapping::Category>();
}

void RegionBadges::BadgeAsset::Describe(TypeBuilder<BadgeAsset>& type)
{
    type.Field<&BadgeAsset::Category>().Field<&BadgeAsset::Sprite>(Optional).Field<&BadgeAsset::Color>(Optional);
}

void RegionBadges::Describe(TypeBuilder<RegionBadges>& type)
{
    type.Field<&RegionBadges::m_categoryMappings>(Optional).Field<&RegionBadges::m_badgeAssets>(Optional).AfterInject(
        &RegionBadges::Construct);
}

void RegionBadges::Construct()
{
    // Clearing first means that a second run also drops entries that have left the lists.
    m_categories.clear();
    for (const BadgeCategoryMapping& mapping : m_categoryMappings)
        m_categories.insert_or_assign(mapping.BadgeName, mapping.Category);
    m_assets.clear();
    for (const BadgeAsset& asset : m_badgeAssets)
        m_assets.insert_or_assign(asset.Category, asset);
}

RegionBadgeCategory RegionBadges::GetBadgeCategory(const std::string& badgeName) const
{
    const auto found = m_categories.find(badgeName);
    // An unmapped name becomes None, which is then looked up like the others, so an asset listed
    // for None serves each unmapped name.
    return found == m_categories.end() ? RegionBadgeCategory::None : found->second;
}

bool RegionBadges::TryGetBadgeAsset(const std::string& badgeName, BadgeAsset& asset) const
{
    return TryGetBadgeAsset(GetBadgeCategory(badgeName), asset);
}

bool RegionBadges::TryGetBadgeAsset(RegionBadgeCategory category, BadgeAsset& asset) const
{
    const auto found = m_assets.find(category);
    if (found == m_assets.end()) {
        // The caller's asset is overwritten on failure too, so nothing it held before the call
        // survives.
        asset = {.Category = category, .Sprite = {}, .Color = Engine::Color::Clear()};
        return false;
    }
    asset = found->second;
    return true;
}

} // namespace Tavro

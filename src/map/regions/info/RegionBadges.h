#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Tavro {

/// What kind of badge a region's badge is, by its name.
enum class RegionBadgeCategory : int32_t { None = 0, Base = 1, Tinkrel = 2, Quorite = 3, Barren = 4, Fertile = 5 };

/// The sprite and tint of each badge category, and the category of each badge name; a later entry replaces an
/// earlier one of the same key.
class RegionBadges final : public Asset {
public:
    struct BadgeCategoryMapping {
        static void Describe(TypeBuilder<BadgeCategoryMapping>& type);

        std::string BadgeName;
        RegionBadgeCategory Category = RegionBadgeCategory::None;
    };
    struct BadgeAsset {
        static void Describe(TypeBuilder<BadgeAsset>& type);

        RegionBadgeCategory Category = RegionBadgeCategory::None;
        Ref<Sprite> Sprite;
        Engine::Color Color = Engine::Color::White();
    };

    static void Describe(TypeBuilder<RegionBadges>& type);

    void Construct();
    RegionBadgeCategory GetBadgeCategory(const std::string& badgeName) const;
    /// False, with no sprite and the clear colour, for a badge without an asset.
    bool TryGetBadgeAsset(const std::string& badgeName, BadgeAsset& asset) const;
    bool TryGetBadgeAsset(RegionBadgeCategory category, BadgeAsset& asset) const;

private:
    std::vector<BadgeCategoryMapping> m_categoryMappings;
    std::vector<BadgeAsset> m_badgeAssets;
    std::unordered_map<std::string, RegionBadgeCategory> m_categories;
    std::unordered_map<RegionBadgeCategory, BadgeAsset> m_assets;
};

} // namespace Tavro

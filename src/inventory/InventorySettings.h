#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Asset.h"

namespace Tavro {

/// The tabs of the inventory screen; a tab may show several.
enum class InventoryFilterMode : int32_t {
    None = 0,
    Cores = 1,
    Kits = 2,
    Amplifiers = 4,
    Gifts = 8,
    Missions = 16,
    Other = 32,
    All = -1
};
constexpr bool IsFlags(InventoryFilterMode)
{
    return true;
}

enum class InventorySortMode : int32_t { None = 0, Alphabet = 1, Quantity = 2 };

struct InventoryFilter {
    static void Describe(TypeBuilder<InventoryFilter>& type);

    InventoryFilterMode FilterMode = InventoryFilterMode::None;
    std::string DisplayName;   ///< A text key, unique among the filters.
    std::string EmptyStringID; ///< Shown when the tab has nothing.
};

struct InventorySort {
    static void Describe(TypeBuilder<InventorySort>& type);

    InventorySortMode SortMode = InventorySortMode::None;
    std::string StringID; ///< The choice's label, unique among the sorts.
};

/// The authored filters, sorts and tab icons of the inventory screens.
class InventorySettings final : public Asset {
public:
    static void Describe(TypeBuilder<InventorySettings>& type);

    const std::vector<InventoryFilter>& Filters() const { return m_filters; }
    const std::vector<int32_t>& MenuTabIcons() const { return m_menuTabIcons; }
    const std::vector<InventorySort>& Sorts() const { return m_sorts; }
    /// An empty filter when none has that name.
    InventoryFilter GetFilterByName(const std::string& name) const;
    /// The first whose mode is exactly this one, or an empty filter.
    InventoryFilter GetFilterByType(InventoryFilterMode mode) const;
    InventorySort GetSortByName(const std::string& name) const;

private:
    void Construct();

    std::vector<InventoryFilter> m_filters;
    std::vector<int32_t> m_menuTabIcons; ///< MenuTabIcon numbers.
    std::vector<InventorySort> m_sorts;
    OrderedMap<std::string, InventoryFilter> m_filtersByName;
    OrderedMap<std::string, InventorySort> m_sortsByName;
};

} // namespace Tavro

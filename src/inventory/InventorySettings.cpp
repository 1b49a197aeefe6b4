/*
 * Registers the authored filters, sorts and tab icons as fields, then indexes filters and sorts by
 * name. Construct runs after injection and fills the two maps; the getters read only those maps,
 * so before it runs they find nothing.
 */
#include "inventory/InventorySettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void InventoryFilter::Describe(TypeBuilder<InventoryFilter>& type)
{
    type.Field<&InventoryFilter::FilterMode>()
        .Field<&InventoryFilter::DisplayName>()
        .Field<&InventoryFilter::EmptyStringID>();
}

void InventorySort::Describe(TypeBuilder<InventorySort>& type)
{
    type.Field<&InventorySort::SortMode>().Field<&InventorySort::StringID>();
}

void InventorySettings::Describe(TypeBuilder<InventorySettings>& type)
{
    type.Field<&InventorySettings::m_filters>()
        .Field<&InventorySettings::m_menuTabIcons>()
        .Field<&InventorySettings::m_sorts>()
        .AfterInject(&InventorySettings::Construct);
}

void InventorySettings::Construct()
{
    // A later entry of the same name replaces an earlier one.
    m_filtersByName.clear();
    for (const InventoryFilter& filter : m_filters)
        m_filtersByName.insert_or_assign(filter.DisplayName, filter);
    // Emptied first, so a second run leaves no name that m_sorts has dropped.
    m_sortsByName.clear();
    for (const InventorySort& sort : m_sorts)
        m_sortsByName.insert_or_assign(sort.StringID, sort);
}

InventoryFilter InventorySettings::GetFilterByName(const std::string& name) const
{
    const InventoryFilter* filter = m_filtersByName.TryGet(name);
    // Returned as a copy; an unknown name gives mode None and empty strings.
    return filter ? *filter : InventoryFilter{};
}

InventoryFilter InventorySettings::GetFilterByType(InventoryFilterMode mode) const
{
    for (const auto& [name, filter] : m_filtersByName) {
        // Compared whole, not by bits: a filter for Cores and Kits is 3, so asking for Cores, 1,
        // passes it over.
        if (filter.FilterMode == mode)
            return filter;
    }
    return {};
}

InventorySort InventorySettings::GetSortByName(const std::string& name) const
{
    const InventorySort* sort = m_sortsByName.TryGet(name);
    return sort ? *sort : InventorySort{};
}

} // namespace Tavro

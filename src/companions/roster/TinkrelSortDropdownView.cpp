/*
 * Orders a list of companions by the dropdown's current mode and returns a new list, leaving the
 * input untouched. The member ApplySort supplies levels from the inventory, while the static one
 * takes its level and name sources as functions and so needs no view.
 */
#include "companions/roster/TinkrelSortDropdownView.h"

#include "companions/api/TinkrelInventoryRecord.h"
#include "engine/base/Text.h"
#include "inventory/api/IInventory.h"

#include <algorithm>
#include <numeric>

namespace Tavro {

void TinkrelSortDropdownView::Describe(TypeBuilder<TinkrelSortDropdownView>& type)
{
    type.Inject(&TinkrelSortDropdownView::m_inventory, Optional);
}

std::vector<TinkrelInfo> TinkrelSortDropdownView::ApplySort(std::span<const TinkrelInfo> tinkrels) const
{
    return ApplySort(tinkrels, SortMode(), [this](auto type) { return ReturnTinkrelLevel(type); });
}

int32_t TinkrelSortDropdownView::ReturnTinkrelLevel(Protos::Tinkrel::TinkrelV3Type type) const
{
    const std::optional<TinkrelInventoryRecord> record =
        m_inventory ? m_inventory->TryGetTinkrelRecord(type) : std::nullopt;
    // A companion without a record, or a view without an inventory, counts as level 0 and so sorts
    // below the owned levels from 1 up.
    return record ? record->Level : 0;
}

std::vector<TinkrelInfo> TinkrelSortDropdownView::ApplySort(std::span<const TinkrelInfo> tinkrels, Sort mode,
                                                            const LevelOf& levelOf, const NameOf& nameOf)
{
    // Any other mode keeps the order given.
    if (mode != Sort::Alphabetical && mode != Sort::RankHighToLow && mode != Sort::RankLowToHigh)
        return {tinkrels.begin(), tinkrels.end()};
    // Each name and level is read once; the order is then found on indexes, which a stable sort keeps for ties.
    std::vector<std::string> names;
    std::vector<int32_t> levels;
    names.reserve(tinkrels.size());
    levels.reserve(tinkrels.size());
    for (const TinkrelInfo& tinkrel : tinkrels) {
        // An empty nameOf falls back on the companion's own name.
        names.push_back(nameOf ? nameOf(tinkrel) : tinkrel.Name());
        levels.push_back(levelOf(tinkrel.TinkrelType()));
    }
    std::vector<size_t> order(tinkrels.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto byName = [&](size_t a, size_t b) { return Text::Compare(names[a], names[b]); };
    // Sorts positions, not companions. For names B, A, C with levels 2, 5, 2, high-to-low gives 1,
    // 2, 0: A leads by level, then C comes before B because ties run down by name. Low-to-high
    // gives 2, 0, 1. Entries equal in both level and name compare false either way, as a sort's
    // comparison must, and keep their input order.
    std::ranges::stable_sort(order, [&](size_t a, size_t b) {
        switch (mode) {
        case Sort::Alphabetical:
            return byName(a, b) < 0;
        case Sort::RankHighToLow:
            return levels[a] != levels[b] ? levels[a] > levels[b] : byName(a, b) > 0;
        default:
            // Ties of the low-to-high order go down by name too, as the high-to-low order's do.
            return levels[a] != levels[b] ? levels[a] < levels[b] : byName(a, b) > 0;
        }
    });
    std::vector<TinkrelInfo> sorted;
    sorted.reserve(order.size());
    for (size_t index : order)
        sorted.push_back(tinkrels[index]);
    return sorted;
}

} // namespace Tavro

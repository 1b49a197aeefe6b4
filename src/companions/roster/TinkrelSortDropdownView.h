#pragma once

#include "companions/TinkrelInfo.h"
#include "ui/dropdowns/SortDropdownViewBase.h"

#include <span>
#include <vector>

namespace Tavro {

class IInventory;

enum class TinkrelSort : int32_t { Alphabetical, RankHighToLow, RankLowToHigh, Favorites };

/// Orders every list of companions as the player picks. Each order is stable, by the player's language's collation.
class TinkrelSortDropdownView final : public SortDropdownViewBase<TinkrelSort> {
public:
    using Sort = TinkrelSort;

    static void Describe(TypeBuilder<TinkrelSortDropdownView>& type);

    std::vector<TinkrelInfo> ApplySort(std::span<const TinkrelInfo> tinkrels) const;
    /// By the dropdown's mode, or by the one given; levels are read from the inventory now, 0 for one not owned.
    static std::vector<TinkrelInfo> ApplySort(std::span<const TinkrelInfo> tinkrels, Sort mode,
                                              const IInventory* inventory);
    int32_t ReturnTinkrelLevel(Protos::Tinkrel::TinkrelV3Type type) const;

private:
    Ref<IInventory> m_inventory;
};

} // namespace Tavro

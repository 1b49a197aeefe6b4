#pragma once

#include "companions/TinkrelInfo.h"
#include "ui/dropdowns/SortDropdownViewBase.h"

#include <functional>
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
    /// The level that the rank orders go by, read when the list is sorted.
    using LevelOf = std::function<int32_t(Protos::Tinkrel::TinkrelV3Type)>;

    /// The name that the orders compare; by default the template's name in the player's language.
    using NameOf = std::function<std::string(const TinkrelInfo&)>;

    /// By the mode given; each level and name is read once.
    static std::vector<TinkrelInfo> ApplySort(std::span<const TinkrelInfo> tinkrels, Sort mode, const LevelOf& levelOf,
                                              const NameOf& nameOf = {});
    /// The level of the inventory's record, 0 for a kind not owned.
    int32_t ReturnTinkrelLevel(Protos::Tinkrel::TinkrelV3Type type) const;

private:
    Ref<IInventory> m_inventory;
};

} // namespace Tavro

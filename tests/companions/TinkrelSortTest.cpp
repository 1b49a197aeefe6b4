#include "companions/roster/TinkrelSortDropdownView.h"
#include "protocol/tinkrel/TinkrelCommon.h"

#include <gtest/gtest.h>

#include <map>

namespace Tavro {
namespace {

using Type = Corvane::SharedProtos::Tinkrel::TinkrelV3Type;
using Sort = TinkrelSortDropdownView::Sort;

/// A companion whose name key is its name.
TinkrelInfo Companion(Type type, std::string name)
{
    TinkrelTemplate tinkrel;
    tinkrel.TinkrelType = type;
    tinkrel.Name = std::move(name);
    return {tinkrel, {.TinkrelType = type, .Level = 1}};
}

std::vector<Type> TypesOf(const std::vector<TinkrelInfo>& tinkrels)
{
    std::vector<Type> types;
    for (const TinkrelInfo& tinkrel : tinkrels)
        types.push_back(tinkrel.TinkrelType());
    return types;
}

constexpr Type A = Type(100), B = Type(110), C = Type(120), D = Type(200), E = Type(210);

TEST(TinkrelSortTest, EachOrderFollowsItsKeysAndKeepsTiesInTheirPlace)
{
    // Culture-aware: "émile" sorts with the e's, before "Zed", and case does not put "bolt" after "Zed".
    const std::vector<TinkrelInfo> list = {Companion(A, "Zed"), Companion(B, "émile"), Companion(C, "bolt"),
                                           Companion(D, "Bolt"), Companion(E, "Zed")};
    const std::map<Type, int32_t> levels = {{A, 2}, {B, 3}, {C, 2}, {D, 1}};
    const auto levelOf = [&](Type type) { return levels.contains(type) ? levels.at(type) : 0; };
    const auto sorted = [&](Sort mode) {
        return TypesOf(TinkrelSortDropdownView::ApplySort(
            list, mode, levelOf, [](const TinkrelInfo& tinkrel) { return tinkrel.Template.Name; }));
    };

    const std::vector<Type> alphabetical = sorted(Sort::Alphabetical);
    ASSERT_EQ(alphabetical.size(), 5u);
    EXPECT_EQ(alphabetical[2], B) << "é sorts among the e's";
    EXPECT_EQ((std::vector{alphabetical[3], alphabetical[4]}), (std::vector{A, E})) << "equal names keep their order";

    // E is not owned: level 0. Ties go down by name in both rank orders.
    EXPECT_EQ(sorted(Sort::RankHighToLow), (std::vector{B, A, C, D, E}));
    EXPECT_EQ(sorted(Sort::RankLowToHigh), (std::vector{E, D, A, C, B}));
    EXPECT_EQ(sorted(Sort::Favorites), (std::vector{A, B, C, D, E}));
    EXPECT_EQ(sorted(Sort(9)), (std::vector{A, B, C, D, E}));
}

} // namespace
} // namespace Tavro

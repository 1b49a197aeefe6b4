#include "companions/group/TinkrelGroupViewController.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "protocol/relic/RelicCommon.h"

#include <gtest/gtest.h>

namespace Tavro {
namespace {

using Relics = std::vector<TinkrelGroupViewController::RelicRecord>;

/// A cartridge that needs `required` km; once paired, its walk started when the player had walked `startKm`.
TinkrelGroupViewController::RelicRecord Cartridge(int64_t id, double required, bool isPaired, double startKm = 0)
{
    Protos::Relic::RelicItemProto proto{.Id = id};
    auto& walking = proto.UnlockProgress.Mutable().MutablePacewellUnlockProgress();
    walking.RequiredKmWalked = required;
    walking.IsEquippedToRelicUnlocker = isPaired;
    walking.TotalKmWalkedAtUnlockStart = startKm;
    return std::make_shared<RelicItemInventoryRecord>(proto);
}

std::vector<int64_t> Ids(const Relics& relics)
{
    std::vector<int64_t> ids;
    for (const auto& relic : relics)
        ids.push_back(relic->ID());
    return ids;
}

TEST(TinkrelGroupTest, OpenedRelicsComeFirstThenTheNearestWalkThenTheUnpairedOnes)
{
    // The player has walked 10 km. 1 and 5 are open; 2 has 3 km left, 3 has 1 km left; 4 and 6 are not paired,
    // 6 with the smallest way of all; 7 ties with 5 and keeps its place after it.
    const Relics relics{Cartridge(1, 2, true, 0), Cartridge(2, 5, true, 8), Cartridge(3, 5, true, 6),
                        Cartridge(4, 4, false),   Cartridge(5, 8, true, 1), Cartridge(6, 0.5, false),
                        Cartridge(7, 8, true, 2)};
    EXPECT_EQ(Ids(TinkrelGroupViewController::OrderRelics(relics, 10)), (std::vector<int64_t>{5, 7, 1, 3, 2, 4, 6}));
}

} // namespace
} // namespace Tavro

/*
 * Checks what the stream service tells its listeners, and in which order. Listeners append to one
 * list as they are called, so comparing that list at the end also proves which calls stayed
 * silent.
 */
#include "map/tiles/pipeline/MapTile.h"
#include "map/tiles/pipeline/MapTileStreamService.h"

#include <gmock/gmock.h>

namespace Veltrix::Platform::Maps {
namespace {

TEST(TileStreamServiceTest, AnnouncesEachTileOnceAndWithdrawsItBeforeItLeaves)
{
    MapTileStreamService stream;
    std::vector<std::string> heard;
    stream.AddMapTileDataReady(Unowned([&](const std::shared_ptr<MapTile>& tile) {
        heard.push_back(fmt::format("ready {} {}", tile->Id(), tile->Level()));
    }));
    stream.AddMapTileDeleted(Unowned([&](const std::shared_ptr<MapTile>& tile) {
        heard.push_back(
            fmt::format("deleted {} still active {}", tile->Id(), stream.ActiveTiles().contains(tile->Id())));
    }));

    // Both tiles have the id 7; their levels tell which was kept. The first stays and the second
    // is dropped without an announcement.
    auto first = std::make_shared<MapTile>(7);
    first->SetLevel(15);
    auto second = std::make_shared<MapTile>(7);
    second->SetLevel(16);
    stream.AddReadyTile(first);
    stream.AddReadyTile(second);
    // Deleting an unknown id, or the same id twice, is silent.
    stream.DeleteTile(8);
    EXPECT_EQ(stream.ActiveTiles().at(7), first);
    stream.DeleteTile(7);
    stream.DeleteTile(7);

    EXPECT_THAT(heard, testing::ElementsAre("ready 7 15", "deleted 7 still active true"));
    EXPECT_TRUE(stream.ActiveTiles().empty());
}

TEST(TileStreamServiceTest, AnnouncesOnlyANewCopyright)
{
    MapTileStreamService stream;
    std::vector<std::string> heard;
    stream.CopyrightUpdated += Unowned([&](const std::string& text) { heard.push_back(text); });

    EXPECT_EQ(stream.CurrentCopyright(), std::nullopt);
    stream.SetCopyright("");
    stream.SetCopyright("");
    stream.SetCopyright("©2019 A");
    stream.SetCopyright("©2019 A");

    EXPECT_THAT(heard, testing::ElementsAre("", "©2019 A"));
    EXPECT_EQ(stream.CurrentCopyright(), "©2019 A");
}

} // namespace
} // namespace Veltrix::Platform::Maps

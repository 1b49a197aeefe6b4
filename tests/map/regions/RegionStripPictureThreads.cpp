#include "engine/content/Content.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Asset.h"
#include "map/regions/info/MapRegionInfoView.h"
#include "tests/support/SandboxTest.h"
#include "ui/kit/UIButton.h"

#include <algorithm>

namespace Sandbox {
namespace {

// The strip alone, with nothing injected: the download needs only the web.
using RegionStripPictureThreads = WithSandbox<EngineTest>;

// A walk through many regions downloads each region's picture in turn, and the map cleans up no unused assets while
// the player walks: the strip keeps the pictures of the last two regions only, a region and its neighbour across a
// border.
TEST_F(RegionStripPictureThreads, KeepsOnlyTheLatestPictures)
{
    GetServer().OnHttp("GET", "/picture", [](Server&, const HttpRequest&) {
        return HttpReply::Of(Png::Encode(Texture(4, 2)), "image/png");
    });
    const auto strip = Instantiate(Content::Parse<Tavro::MapRegionInfoView>(
        R"({"MapRegionInfoView": {"m_collapsedView": "Strip"}, "children": {"Strip": {"Tavro.UIButton": {}}}})"));
    RunFrames();
    const size_t assets = Assets::Count();
    size_t kept = 0;
    for (const char* region : {"a", "b", "c", "d"}) {
        const RoutineHandle download =
            strip->StartRoutine(strip->DownloadPOIImage(GetServer().HttpsOrigin() + "/picture/" + region));
        ASSERT_TRUE(RunUntil([&] { return !download.IsRunning(); })) << region;
        kept = std::min<size_t>(kept + 1, 2);
        EXPECT_EQ(Assets::Count(), assets + kept) << region;
    }
}

} // namespace
} // namespace Sandbox

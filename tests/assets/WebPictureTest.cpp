/*
 * Downloads PNG pictures from the sandbox server to check that the limits on bytes and on pixels
 * hold separately. PictureOf serves a blank picture and returns its address, and Download fetches
 * it under the given bounds and returns the texture, or an empty Ref if it was refused.
 */
#include "assets/api/web/WebPictureDownload.h"

#include "engine/graphics/Png.h"
#include "tests/support/SandboxTest.h"

namespace Tavro {
namespace {

using Sandbox::HttpReply;
using Sandbox::HttpRequest;
using Sandbox::Server;

class WebPictureTest : public Sandbox::SandboxTest {
protected:
    /// Serves a blank picture of that size at "/<width>x<height>.png".
    std::string PictureOf(int width, int height)
    {
        const std::string path = fmt::format("/{}x{}.png", width, height);
        const Bytes picture = Png::Encode(Texture(width, height));
        // The handler keeps its own copy of the bytes, as it answers after this method has
        // returned.
        GetServer().OnHttp("GET", path, [picture](Server&, const HttpRequest&) { return HttpReply::Of(picture); });
        return GetServer().HttpsOrigin() + path;
    }

    Ref<Texture> Download(std::string url, WebPictureDownload::Bounds bounds)
    {
        const Task<Ref<Texture>> download = WebPictureDownload::DownloadAsync(std::move(url), bounds, "Picture: ");
        // A refused picture also ends in success, with an empty Ref as its result, so this wait
        // serves both outcomes.
        EXPECT_TRUE(RunUntil([&] { return download.HasSucceeded(); }));
        return download.Result();
    }
};

TEST_F(WebPictureTest, APictureIsBoundedByItsPixelsAsWellAsItsBytes)
{
    // Blank rows pack tightly: four and a half megapixels in a few tens of kilobytes, which decode to 18 MB.
    const std::string large = PictureOf(2100, 2100);
    // 4194304, which the 4410000 pixels of the large picture exceed.
    const uint64_t fourMegapixels = uint64_t{4} << 20;
    const Ref<Texture> small = Download(PictureOf(64, 32), {.maxBytes = 1 << 20, .maxPixels = fourMegapixels});
    ASSERT_TRUE(small);
    EXPECT_EQ(small->Width() * small->Height(), 64 * 32);
    // A picture of exactly maxPixels still passes.
    EXPECT_TRUE(Download(large, {.maxBytes = 1 << 20, .maxPixels = 2100 * 2100}));

    EXPECT_FALSE(Download(large, {.maxBytes = 1 << 20, .maxPixels = fourMegapixels}));
    EXPECT_EQ(TakeErrors("Picture: a PNG picture of 2100 by 2100 pixels is larger than 4194304 pixels"), 1);
}

} // namespace
} // namespace Tavro

#include "sandbox/server/features/core/Scenery.h"

#include <gtest/gtest.h>

#include <set>

namespace Sandbox {
namespace {

/// The colours of a picture, each channel rounded to a sixteenth.
std::set<uint32_t> ColoursOf(const Engine::Texture& picture)
{
    std::set<uint32_t> colours;
    for (const Engine::Color32 pixel : picture.Pixels())
        colours.insert((pixel.r >> 4) << 8 | (pixel.g >> 4) << 4 | (pixel.b >> 4));
    return colours;
}

TEST(Scenery, AStreetSceneShowsDetailAndTheSameSeedPaintsTheSamePicture)
{
    // A flat block where a photo belongs reads as a picture that failed to load.
    const Engine::Color accent(0.5F, 0.6F, 0.95F);
    for (const uint64_t seed : {0ULL, 1ULL, 7ULL, 12345678901ULL}) {
        const Engine::Texture picture = PaintStreetScene(seed, accent, 256, 160);
        ASSERT_EQ(picture.Size(), Engine::Vector2Int(256, 160));
        EXPECT_GE(ColoursOf(picture).size(), 30u) << seed;
        const Engine::Texture again = PaintStreetScene(seed, accent, 256, 160);
        EXPECT_TRUE(std::ranges::equal(picture.Pixels(), again.Pixels())) << seed;
        const Engine::Texture other = PaintStreetScene(seed + 1, accent, 256, 160);
        EXPECT_FALSE(std::ranges::equal(picture.Pixels(), other.Pixels())) << seed;
    }
}

} // namespace
} // namespace Sandbox

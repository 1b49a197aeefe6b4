#include "app/drawing/Rasterizer.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

/// Two rectangles of two triangles each meet on a line through pixel centres. Each reached its side of that line
/// through sums of its own, as the map's tiles do through their own transforms, so the two sides lie a hair apart,
/// one way or the other; a translucent fill shows a pixel left out or covered twice.
TEST(RasterizerTest, SurfacesThatMeetAHairApartCoverEachPixelOnce)
{
    constexpr float HAIR = 5e-5f;
    struct Case {
        const char* name;
        bool isSideBySide;
        float firstEnd;
        float secondStart;
    };
    const Case cases[] = {
        {"side by side, apart", true, 3.5f, 3.5f + HAIR},
        {"side by side, overlapping", true, 3.5f + HAIR, 3.5f - HAIR},
        {"one above the other, apart", false, 1.5f, 1.5f + HAIR},
        {"one above the other, overlapping", false, 1.5f + HAIR, 1.5f - HAIR},
    };
    for (const Case& each : cases) {
        Texture target(8, 4);
        Rasterizer rasterizer;
        rasterizer.SetTarget(target);
        const Rect all = Rect::FromMinMax({}, {8, 4});
        rasterizer.Clear(all, Color::Black());
        const auto fillRectangle = [&](Vector2 min, Vector2 max) {
            const auto corner = [](float x, float y) { return Corner{{x, y}, {}, Color(1, 0, 0, 0.5f)}; };
            rasterizer.DrawTriangle(corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), {all});
            rasterizer.DrawTriangle(corner(min.x, min.y), corner(max.x, max.y), corner(max.x, min.y), {all});
        };
        if (each.isSideBySide) {
            fillRectangle({0, 0}, {each.firstEnd, 4});
            fillRectangle({each.secondStart, 0}, {8, 4});
        } else {
            fillRectangle({0, 0}, {8, each.firstEnd});
            fillRectangle({0, each.secondStart}, {8, 4});
        }

        EXPECT_NEAR(target.GetPixel(0, 0).r, 0.5f, 0.01f) << each.name;
        for (int y = 0; y < target.Height(); ++y) {
            for (int x = 0; x < target.Width(); ++x)
                EXPECT_EQ(target.GetPixel(x, y), target.GetPixel(0, 0)) << each.name << " at " << x << ", " << y;
        }
    }
}

} // namespace
} // namespace Host

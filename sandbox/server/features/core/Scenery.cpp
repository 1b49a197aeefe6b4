/*
 * Builds a street picture as a list of flat shapes, ordered from back to front, and hands the list
 * to a Texture. PaintStreetScene picks a Light, then adds sky, hills, far houses, landmark,
 * street, near houses and trees, with the helpers appending to the same vector. One Random is
 * passed along by reference, so adding, removing or reordering a draw changes everything that a
 * given seed paints after it. Heights grow upwards from 0 at the bottom edge.
 */
#include "sandbox/server/features/core/Scenery.h"

#include "engine/base/Random.h"

#include <array>

namespace Sandbox {

using Engine::Color;
using Engine::Random;
using Engine::Rect;
using Engine::Shape;
using Engine::ShapeKind;
using Engine::Vector2;

namespace {

/// The colours of one time of day.
struct Light {
    Color skyLow;
    Color skyTop;
    Color sun;
    Color hills;
    Color houses;
    Color glass;
    Color litWindow;
    float litShare; ///< Of the windows, how many are lit.
    bool hasStars;
};

// Day, dusk and night. The braces name no fields, so the values must follow the field order of
// Light.
constexpr std::array<Light, 3> LIGHTS{{
    {{0.80F, 0.91F, 0.97F},
     {0.33F, 0.58F, 0.88F},
     {1.F, 0.96F, 0.72F},
     {0.47F, 0.62F, 0.56F},
     {0.86F, 0.80F, 0.72F},
     {0.56F, 0.70F, 0.84F},
     {1.F, 0.86F, 0.52F},
     0.F,
     false},
    {{0.98F, 0.72F, 0.47F},
     {0.38F, 0.31F, 0.56F},
     {1.F, 0.86F, 0.52F},
     {0.42F, 0.33F, 0.44F},
     {0.52F, 0.43F, 0.47F},
     {0.33F, 0.30F, 0.40F},
     {1.F, 0.83F, 0.46F},
     0.55F,
     false},
    {{0.20F, 0.26F, 0.46F},
     {0.04F, 0.06F, 0.15F},
     {0.93F, 0.95F, 1.F},
     {0.12F, 0.16F, 0.26F},
     {0.18F, 0.21F, 0.31F},
     {0.10F, 0.12F, 0.19F},
     {1.F, 0.85F, 0.50F},
     0.7F,
     true},
}};

Shape Box(Rect rect, Color color, float radius = 0)
{
    return {.kind = ShapeKind::Rect, .color = color, .rect = rect, .radius = radius};
}

Shape Disc(Vector2 center, float radius, Color color)
{
    return {.kind = ShapeKind::Circle, .color = color, .center = center, .radius = radius};
}

// Scales the three colour channels and keeps alpha. A factor above 1 brightens: 1.1 takes the day
// houses' red from 0.86 to 0.946.
Color Shade(Color color, float factor)
{
    return Color(color.r * factor, color.g * factor, color.b * factor, color.a);
}

/// A house standing on `ground`, with rows of windows when it is near enough to show them.
void AddHouse(std::vector<Shape>& shapes, Random& random, const Light& light, Rect house, bool hasWindows)
{
    const Color wall = Shade(light.houses, random.Range(0.8F, 1.1F));
    shapes.push_back(Box(house, wall, 1));
    // A flat roof's ledge, or a pitched roof.
    if (random.Value() < 0.5F) {
        // The ledge is 3 high and starts 2 below the wall's top, so it overlaps the wall and rises
        // 1 above it.
        shapes.push_back(Box(Rect(house.x - 1, house.YMax() - 2, house.width + 2, 3), Shade(wall, 0.7F)));
    } else {
        shapes.push_back({.kind = ShapeKind::Polygon,
                          .color = Shade(wall, 0.65F),
                          .points = {{house.x - 1, house.YMax()},
                                     {house.Center().x, house.YMax() + house.width * 0.35F},
                                     {house.XMax() + 1, house.YMax()}}});
    }
    if (!hasWindows)
        return;
    // Panes and the gaps between them are equally wide, and the rest is split into two margins. A
    // house 21 wide and 40 high gets panes of 3, (21 - 3) / 6 = 3 columns, 34 / 6.6 = 5 rows and
    // margins of (21 - 5 * 3) / 2 = 3. The lower limits keep one window on even the smallest
    // house.
    const float pane = std::max(house.width / 7, 2.F);
    const int columns = std::max(1, static_cast<int>((house.width - pane) / (pane * 2)));
    const int rows = std::max(1, static_cast<int>((house.height - pane * 2) / (pane * 2.2F)));
    const float margin = (house.width - (columns * 2 - 1) * pane) / 2;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Drawn for each window even by day, when litShare is 0, so the number of draws does
            // not depend on the light.
            const bool isLit = random.Value() < light.litShare;
            // Rows are laid from the roof downwards, so any height left over stays at the foot of
            // the wall.
            shapes.push_back(Box(Rect(house.x + margin + column * pane * 2, house.YMax() - pane * 2 - row * pane * 2.2F,
                                      pane, pane * 1.3F),
                                 isLit ? light.litWindow : light.glass));
        }
    }
}

/// The place's own building, in the accent colour: a clock tower, a dome or an arch.
void AddLandmark(std::vector<Shape>& shapes, Random& random, Color accent, float x, float ground, float height)
{
    const Color trim = Shade(accent, 0.7F);
    switch (random.Range(0, 3)) {
    case 0: {
        // With a height of 50 the tower is 11 wide, its walls reach 40, the roof's tip 52.5, and
        // the clock face sits at 31.
        const float width = height * 0.22F;
        shapes.push_back(Box(Rect(x - width / 2, ground, width, height * 0.8F), accent));
        shapes.push_back({.kind = ShapeKind::Polygon,
                          .color = trim,
                          .points = {{x - width / 2 - 2, ground + height * 0.8F},
                                     {x, ground + height * 1.05F},
                                     {x + width / 2 + 2, ground + height * 0.8F}}});
        shapes.push_back(Disc({x, ground + height * 0.62F}, width * 0.32F, Color(0.97F, 0.96F, 0.9F)));
        break;
    }
    case 1: {
        const float width = height * 0.7F;
        shapes.push_back(Box(Rect(x - width / 2, ground, width, height * 0.45F), accent));
        shapes.push_back(Disc({x, ground + height * 0.45F}, width * 0.36F, trim));
        shapes.push_back(Box(Rect(x - 1, ground + height * 0.8F, 2, height * 0.14F), trim));
        break;
    }
    default: {
        const float width = height * 0.8F;
        shapes.push_back(Box(Rect(x - width / 2, ground, width, height * 0.7F), accent, 2));
        // The corner radius is half the opening's width, which rounds its top into an arch: for a
        // height of 50 the opening is 17.6 wide with a radius of 8.8.
        shapes.push_back(
            Box(Rect(x - width * 0.22F, ground, width * 0.44F, height * 0.42F), Shade(accent, 0.45F), width * 0.22F));
        break;
    }
    }
}

void AddTree(std::vector<Shape>& shapes, Random& random, Vector2 root, float size)
{
    // The trunk comes first so that the crown covers its top: at size 10 the trunk ends at 6,
    // while the main disc spans 3.5 to 11.5.
    shapes.push_back(Box(Rect(root.x - size * 0.08F, root.y, size * 0.16F, size * 0.6F), Color(0.36F, 0.26F, 0.2F)));
    const Color leaves(random.Range(0.2F, 0.3F), random.Range(0.5F, 0.62F), random.Range(0.28F, 0.36F));
    shapes.push_back(Disc({root.x, root.y + size * 0.75F}, size * 0.4F, leaves));
    shapes.push_back(Disc({root.x - size * 0.18F, root.y + size * 0.6F}, size * 0.28F, Shade(leaves, 0.85F)));
}

} // namespace

Engine::Texture PaintStreetScene(uint64_t seed, Color accent, int width, int height)
{
    // The product wraps modulo 2^64, and the odd factor keeps different seeds different. Adding 1
    // makes seed 0 start from 1 instead of 0.
    Random random(seed * 0x9E3779B97F4A7C15ULL + 1);
    // Range's upper bound for integers has to be exclusive here, because the size is one past the
    // last index.
    const Light& light = LIGHTS[static_cast<size_t>(random.Range(0, static_cast<int>(LIGHTS.size())))];
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const float ground = h * 0.3F;
    std::vector<Shape> shapes;

    // The sky, light at the horizon, with its sun or moon, stars at night and a few clouds.
    shapes.push_back({.kind = ShapeKind::Rect, .color = light.skyLow, .topColor = light.skyTop});
    if (light.hasStars) {
        for (int star = 0; star < 14; ++star)
            shapes.push_back(Disc({random.Range(0.F, w), random.Range(h * 0.55F, h)}, 0.8F, Color(1, 1, 0.9F, 0.9F)));
    }
    shapes.push_back(
        Disc({random.Range(w * 0.1F, w * 0.9F), random.Range(h * 0.62F, h * 0.85F)}, h * 0.07F, light.sun));
    if (!light.hasStars) {
        for (int cloud = random.Range(1, 4); cloud > 0; --cloud) {
            const Vector2 at{random.Range(0.F, w), random.Range(h * 0.6F, h * 0.9F)};
            const float size = random.Range(h * 0.05F, h * 0.08F);
            const Color white(1, 1, 1, 0.8F);
            shapes.push_back(Box(Rect(at.x - size * 1.6F, at.y - size * 0.5F, size * 3.2F, size), white, size / 2));
            shapes.push_back(Disc({at.x - size * 0.5F, at.y + size * 0.1F}, size * 0.7F, white));
            shapes.push_back(Disc({at.x + size * 0.5F, at.y}, size * 0.55F, white));
        }
    }

    // Hills behind the town.
    std::vector<Vector2> hills{{0, ground}};
    // The limit of w + 1 leaves room for rounding, so the last peak at the right edge is not lost.
    // A width of 120 gives steps of 20 and seven points, from 0 to 120.
    for (float x = 0; x <= w + 1; x += w / 6)
        hills.push_back({x, ground + random.Range(h * 0.2F, h * 0.34F)});
    // Together with the first point this brings the outline back to the ground, so the polygon has
    // a flat base.
    hills.push_back({w + 1, ground});
    shapes.push_back({.kind = ShapeKind::Polygon, .color = light.hills, .points = std::move(hills)});

    // The far row of houses, faded by the distance, with the landmark among them.
    const Light far{.houses = Lerp(light.houses, light.skyLow, 0.4F)};
    // Starts a little outside the left edge, so that the row does not always begin with a whole
    // house. Each house is drawn 1 narrower than its step, which leaves a gap to the next.
    for (float x = -random.Range(0.F, w * 0.05F); x < w;) {
        const float houseWidth = random.Range(w * 0.07F, w * 0.12F);
        AddHouse(shapes, random, far, Rect(x, ground, houseWidth - 1, random.Range(h * 0.16F, h * 0.34F)), false);
        x += houseWidth;
    }
    // Stays between 0.3 and 0.7 of the width, because the near houses added later reach in by up
    // to 0.24 from either side.
    AddLandmark(shapes, random, accent, random.Range(w * 0.3F, w * 0.7F), ground, h * 0.5F);

    // The street: pavements, the road running into the distance and its middle line.
    shapes.push_back(Box(Rect(0, 0, w, ground), Lerp(light.houses, Color(0.5F, 0.5F, 0.5F), 0.6F)));
    // The road's far end and the middle line share this point; drawn separately, the line would
    // leave the road.
    const float vanish = w * random.Range(0.45F, 0.55F);
    shapes.push_back(
        {.kind = ShapeKind::Polygon,
         .color = Shade(Color(0.32F, 0.33F, 0.36F), light.hasStars ? 0.6F : 1.F),
         .points = {{w * 0.12F, 0}, {vanish - w * 0.03F, ground}, {vanish + w * 0.03F, ground}, {w * 0.88F, 0}}});
    // Here t runs from the horizon towards the viewer: 0.05, 0.27, 0.49 and 0.71, so four dashes.
    // With ground at 30 the first lies at 28.5 and is 1.15 long, the last at 8.7 and 3.13 long.
    for (float t = 0.05F; t < 0.9F; t += 0.22F) {
        const float y = ground * (1 - t);
        const float dash = ground * 0.1F * t + 1;
        // Slides from the vanishing point to the middle of the picture, which is also the middle
        // of the road's near edge (0.12 to 0.88).
        const float x = vanish + (w * 0.5F - vanish) * t;
        shapes.push_back({.kind = ShapeKind::Line,
                          .color = Color(0.96F, 0.9F, 0.6F),
                          .points = {{x, y}, {x, y - dash}},
                          .width = 0.5F + t * 2});
    }

    // Near houses on both sides of the road, with their windows, and trees before them.
    for (const bool isLeft : {true, false}) {
        float x = isLeft ? 0 : w;
        for (int house = 0; house < 2; ++house) {
            const float houseWidth = random.Range(w * 0.09F, w * 0.12F);
            const float houseHeight = random.Range(h * 0.28F, h * 0.5F);
            const float left = isLeft ? x : x - houseWidth;
            // The base lies below the horizon line, at 0.55 of ground, which puts these houses in
            // front of the far row.
            AddHouse(shapes, random, light, Rect(left, ground * 0.55F, houseWidth - 1, houseHeight), true);
            x += isLeft ? houseWidth : -houseWidth;
        }
        AddTree(shapes, random, {isLeft ? w * 0.14F : w * 0.86F, ground * 0.15F}, h * random.Range(0.22F, 0.3F));
    }
    return Engine::Texture(width, height, light.skyLow, std::move(shapes));
}

} // namespace Sandbox

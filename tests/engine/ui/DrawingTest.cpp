/*
 * Checks what the user interface draws by measuring its triangles instead of comparing pictures.
 * Most tests show a small authored scene, then call Paint, which rebuilds the shared draw list and
 * boils it down to an opacity-weighted area and a bounding box. Others ask a component how far its
 * picture is stretched, parse markup straight to characters, or look up links in a label. Screen
 * coordinates here start at the bottom left, with y growing upwards, on a canvas of 540 by 960.
 */
#include "engine/math/Math.h"
#include "engine/ports/HostSettings.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Label.h"
#include "tests/engine/ui/UiTest.h"

#include <cmath>
#include <optional>

namespace Engine {
namespace {

class DrawingTest : public UiTest {
protected:
    /// The area of the triangles, weighted by their opacity, and the box around them.
    std::pair<float, Rect> Paint()
    {
        // The list is built anew on each call, so one test can paint several scenes in turn; the
        // batches read after Paint belong to this build too.
        m_list.Build();
        const auto vertices = m_list.Vertices();
        float ink = 0;
        // The box starts inside out so that the first vertex sets both corners. With no vertices
        // it stays that way, and only the ink of 0 means anything.
        Vector2 min{1e9, 1e9};
        Vector2 max{-1e9, -1e9};
        for (size_t i = 0; i < vertices.size(); ++i) {
            // Integer division finds the first corner of the triangle that vertex i belongs to:
            // for i = 7 it is 6, with 7 and 8 as the others. This relies on the vertices coming in
            // whole groups of three.
            const Vector2 a = vertices[i / 3 * 3 + 1].position - vertices[i / 3 * 3].position;
            const Vector2 b = vertices[i / 3 * 3 + 2].position - vertices[i / 3 * 3].position;
            // Half the cross product is the triangle's area, and each corner adds a third of it
            // times its own alpha. A triangle of area 30 with alphas 1, 1 and 0 therefore adds 20.
            // Overlapping triangles are counted once each, so drawing a place twice shows up as
            // too much ink.
            ink += std::abs(a.x * b.y - a.y * b.x) / 2 * vertices[i].color.a / 3;
            min = Min(min, vertices[i].position);
            max = Max(max, vertices[i].position);
        }
        return {ink, Rect::FromMinMax(min, max)};
    }

    DrawList m_list;
};

TEST_F(DrawingTest, ShapesCoverTheirAreaInTheirPlace)
{
    // Middles are measured from the lower left corner of the 100 by 100 square. Filling 0.3
    // downwards leaves the strip from y 70 to 100: area 3000, middle 85. Two alphas of 0.5
    // multiply to 0.25, hence 2500. A radius of 999 is held to 50, giving a circle of 7854, and a
    // border of 10 leaves the ring π(50² − 40²) = 2827. The masked child spans x 60 to 160, of
    // which 40 remain.
    const std::tuple<const char*, float, Vector2> cases[] = {
        {R"("Image": {})", 10'000, {50, 50}},
        {R"("Image": {"color": [1, 1, 1, 0.5]}, "CanvasGroup": {"alpha": 0.5})", 2500, {50, 50}},
        {R"("Image": {"fill": 0.3, "fillDirection": "Down"})", 3000, {50, 85}},
        {R"("Image": {"fill": 0.25, "fillDirection": "Clockwise"})", 2500, {75, 75}},
        {R"("Image": {"fill": 0.25, "fillDirection": "CounterClockwise"})", 2500, {25, 75}},
        {R"("Image": {"fill": 0.625, "fillDirection": "Clockwise"})", 6250, {50, 50}},
        {R"("Image": {"sprite": {"texture": {"size": [20, 10]}}, "keepAspect": true})", 5000, {50, 50}},
        {R"("Image": {"sprite": {"texture": {"size": [200, 200]}, "border": [80, 10, 80, 10]}})", 10'000, {50, 50}},
        {R"("RoundedImage": {"radius": 999})", 7854, {50, 50}},
        {R"("RoundedImage": {"radius": 999, "border": 10})", 2827, {50, 50}},
        {R"("RoundedImage": {"radii": [50, 50, 0, 0], "fill": 0.5, "fillDirection": "Up"})", 5000, {50, 25}},
        {R"("Mask": {}, "children": {"B": {"position": [60, 0, 0], "RawImage": {}}})", 4000, {80, 50}},
        {R"("RawImage": {"texture": {"size": [10, 20]}, "keepAspect": true})", 5000, {50, 50}},
    };
    for (const auto& [components, area, middle] : cases) {
        Show(fmt::format(R"("A": {{"RectTransform": {{"size": [100, 100]}}, {}}})", components));
        const auto [ink, bounds] = Paint();
        // One percent leaves room for curves approximated by triangles.
        EXPECT_NEAR(ink, area, area / 100) << components;
        // The square is centred on the canvas, so its corner lies at 270 − 50 and 480 − 50.
        EXPECT_LT(Distance(bounds.Center() - Vector2{220, 430}, middle), 1) << components;
    }
}

TEST_F(DrawingTest, AWorldCanvasIsDrawnOnlyBeyondTheCamerasNearPlane)
{
    // At the origin, looking along z, with its horizon at a height of 480.
    Instantiate(Content::Parse(R"({"tag": "MainCamera", "Camera": {"nearClip": 0.3}})"));
    // Placements, and how high on the screen the drawing reaches; none for nothing drawn.
    const std::pair<const char*, std::optional<float>> cases[] = {
        // A sign just ahead of the camera and beside it, its plane running past it: what lies beyond the near plane
        // is off the screen, and what lies behind the camera is not seen.
        {R"("position": [1, 0, 0.05], "rotation": [0, 90, 0], "RectTransform": {"size": [1, 0.2]})", std::nullopt},
        // A mat on the floor from behind the camera to 15 m ahead: from the bottom of the screen up to its far edge.
        {R"("position": [0, -1, 5], "rotation": [90, 0, 0], "RectTransform": {"size": [2, 20]})",
         480 - 480 / (15 * std::tan(30 * Math::DEG_TO_RAD))},
    };
    for (const auto& [placement, top] : cases) {
        // These objects are not under m_root, so each row has to remove its own.
        const Ref<SceneObject> sign = Instantiate(
            Content::Parse(fmt::format(R"({{"Canvas": {{"space": "World"}}, {}, "Image": {{}}}})", placement)));
        // A frame must pass before painting, so that the new canvas is taken up.
        RunFrames();
        const auto [ink, bounds] = Paint();
        if (!top) {
            EXPECT_EQ(ink, 0) << placement;
        } else {
            EXPECT_GT(ink, 0) << placement;
            EXPECT_NEAR(bounds.y, 0, 1) << placement;
            // The mat's far edge is 1 below the camera and 15 ahead, which puts it 480 / 8.66 =
            // 55.4 pixels under the horizon, at about 424.6.
            EXPECT_NEAR(bounds.YMax(), *top, 1) << placement;
        }
        // Without this the next row would paint this canvas as well.
        DestroyImmediate(sign);
    }
}

TEST_F(DrawingTest, APictureTellsHowFarItIsPulledOutOfItsShape)
{
    // The figure is the horizontal scale over the vertical one. A 20 by 10 picture in a square of
    // 100 is scaled by 5 across and 10 upwards, giving 0.5; a 10 by 20 one gives 2. Keeping the
    // aspect makes both scales equal, hence 1.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {R"("Image": {"sprite": {"texture": {"size": [20, 10]}}})", 0.5f},
        {R"("Image": {"sprite": {"texture": {"size": [20, 10]}}, "keepAspect": true})", 1.f},
        {R"("RawImage": {"texture": {"size": [10, 20]}})", 2.f},
        {R"("RawImage": {"texture": {"size": [10, 20]}, "keepAspect": true})", 1.f},
        // What stretches by design: a plain colour, a nine-slice, a fill, and what its author says stretches.
        {R"("Image": {})", std::nullopt},
        {R"("Image": {"sprite": {"texture": {"size": [200, 100]}, "border": [80, 10, 80, 10]}})", std::nullopt},
        {R"("Image": {"sprite": {"texture": {"size": [20, 10]}}, "fill": 0.5})", std::nullopt},
        {R"("Image": {"sprite": {"texture": {"size": [20, 10]}}, "stretches": true})", std::nullopt},
        {R"("RawImage": {"texture": {"size": [10, 20]}, "stretches": true})", std::nullopt},
    };
    for (const auto& [components, stretch] : cases) {
        Show(fmt::format(R"("A": {{"RectTransform": {{"size": [100, 100]}}, {}}})", components));
        const std::optional<float> measured = At("A").GetComponent<Drawable>()->Stretch({0, 0, 100, 100});
        // Stops here on a mismatch, as the value is dereferenced below.
        ASSERT_EQ(measured.has_value(), stretch.has_value()) << components;
        if (stretch)
            EXPECT_NEAR(*measured, *stretch, 1e-4f) << components;
    }
}

TEST_F(DrawingTest, WhatIsNoTagStaysText)
{
    // Known tags vanish even without a partner, while an unknown name or an unreadable value
    // leaves the whole tag as text. Entities are decoded once only, so &amp;lt; becomes &lt; and
    // not a bracket. An unclosed noparse runs to the end of the text.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>a</b><color=#f00>b</color><size=80%>c</size><br><sprite name=\"x\">", "abc\n"},
        {"<#00FF00>12</color> <#nope>", "12 <#nope>"},
        {"1 < 2 <b>> <blink> <color=nope> <size=x> <b", "1 < 2 > <blink> <color=nope> <size=x> <b"},
        {"</color></size></link>a", "a"},
        {"&lt;b&gt; &amp;lt; &", "<b> &lt; &"},
        {"<noparse><b></noparse><b>a<noparse><i>", "<b>a<i>"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(MarkedText::Parse(text).PlainText(), plain);
}

TEST_F(DrawingTest, TagsNest)
{
    // Each closing tag returns to what held before its opening: b is green, bold and 4 larger, c
    // falls back to the outer red but is still bold, and d has neither colour nor weight.
    const auto text =
        MarkedText::Parse("<color=red>a<b><color=#00ff00><size=+4>b</size></color>c</b></color>d").characters;
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[1].color == Color::Green() && text[1].isBold && text[1].sizeFactor == 1
                && text[1].sizeOffset == 4);
    EXPECT_TRUE(text[2].color == Color::Red() && text[2].isBold && text[2].sizeOffset == 0);
    EXPECT_TRUE(!text[3].color && !text[3].isBold);
    // Numbers that differ from their base come in the short form of the tag.
    EXPECT_TRUE(MarkedText::Parse("<#00FF00>1</color>").characters.front().color == Color::Green());
}

TEST_F(DrawingTest, TextIsKeptWithinItsRectangleAsAsked)
{
    const std::pair<const char*, bool> cases[] = {
        {R"("wrap": true)", false},
        {R"("wrap": false)", false},
        {R"("minSize": 6)", true},
        {R"("ellipsis": true)", true},
        {R"("ellipsis": true, "wrap": false)", true},
    };
    for (const auto& [fields, staysInside] : cases) {
        Show(fmt::format(R"("A": {{"RectTransform": {{"size": [100, 50]}},
            "Label": {{"text": "Unpronounceability of <b>long</b> words and of the many more that follow them", {}}}}})",
                         fields));
        const auto [ink, bounds] = Paint();
        // Keeps an empty drawing from passing as one that stays inside.
        EXPECT_GT(ink, 200);
        // The label covers 220 to 320 by 455 to 505, and the test rectangle adds a pixel on each
        // side. A box equals its intersection only when it lies wholly inside; rows with false
        // must really spill out.
        EXPECT_EQ(bounds.Intersection({219, 454, 102, 52}) == bounds, staysInside) << fields;
    }
}

TEST_F(DrawingTest, LinksAndSpritesLieWhereTheirTextDoes)
{
    Show(
        R"("A": {"Label": {"text": "<link=\"terms\">Terms</link> <sprite name=\"coin\"><sprite name=\"gone\"> <link=b>Terms</link>",
        "sprites": {"sprites": {"coin": {"texture": {"size": [8, 8]}}}}}})");
    const Label& label = Get<Label>("A");
    // The line is centred on x 270, so its ends lie half its width to either side and no glyph
    // widths need to be known.
    const float half = label.PreferredWidth() / 2;
    EXPECT_EQ(label.LinkAt({270 - half + 2, 480}), "terms");
    EXPECT_EQ(label.LinkAt({270 + half - 2, 480}), "b");
    // The middle of the line falls between the two links, and the point tested next lies 40 pixels
    // above the line.
    EXPECT_FALSE(label.LinkAt({270, 480}));
    EXPECT_FALSE(label.LinkAt({270 - half + 2, 520}));

    Paint();
    // The missing sprite adds no batch of its own, and the coin's texture is that of the middle
    // one.
    ASSERT_EQ(m_list.Batches().size(), 3u);
    EXPECT_EQ(m_list.Batches()[1].texture, label.Sprites()->GetSprite("coin")->GetTexture().Get());
}

TEST_F(DrawingTest, MonospacedGlyphsStandInTheMiddleOfTheirCells)
{
    // Left alignment starts each cell at the same x, and 2em at size 20 makes it 40 pixels wide,
    // so glyphs centred in their cells share one middle however wide they are.
    std::vector<float> middles;
    for (const char* glyph : {"i", "m", "|"}) {
        Show(fmt::format(R"("A": {{"RectTransform": {{"size": [200, 50]}},
            "Label": {{"text": "<mspace=2em>{}</mspace>", "align": "Left", "size": 20}}}})",
                         glyph));
        middles.push_back(Paint().second.Center().x);
    }
    EXPECT_NEAR(middles[0], middles[1], 1);
    EXPECT_NEAR(middles[0], middles[2], 1);
}

TEST_F(DrawingTest, AFontThatCannotBeReadIsNamed)
{
    HostSettings::Set(Fonts::BOLD_SETTING, "/no/such.ttf");
    // Asking for a metric is enough to make the font file be read, and the error must carry the
    // path that was set.
    EXPECT_THAT([] { Fonts::Ascent(); }, testing::ThrowsMessage<IoError>(testing::HasSubstr("/no/such.ttf")));
}

} // namespace
} // namespace Engine

/*
 * Checks what a painted screen shows by building scenes from JSON text, running some frames and
 * reading single pixels of the picture. Textures and shaders are put into Content before the text
 * or lookup that names them, since both find them there. Paint hands back the picture in any case,
 * while PaintIfChanged gives null when nothing visible differs from the last paint, so tests about
 * changes depend on the paints before them.
 */
#include "app/drawing/ScreenPainter.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Png.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/draw/Image.h"
#include "tests/support/EngineTest.h"

namespace Host {
namespace {

// With 54 by 96 pixels the centre lies at (27, 48). Rows count upwards from the bottom, so low
// rows show the ground and high rows the background.
class DrawingTest : public EngineTest {
protected:
    // The body runs after m_painter has been built, so the painter has to go by the size that
    // holds when it paints.
    DrawingTest() { Screen::SetSize(54, 96); }

    // The reference is to a picture that the next paint fills anew. The video test relies on this
    // and reads a reference taken before its second paint.
    const Texture& Paint(std::string_view json)
    {
        Instantiate(Content::Parse(json));
        RunFrames();
        return m_painter.Paint();
    }

    ScreenPainter m_painter;
};

// Hidden and Averted both stand between the eye and Near, so a red centre proves that a layer
// outside the culling mask and a quad turned by 180 degrees are left out.
TEST_F(DrawingTest, TheNearestSurfaceOfTheCamerasLayersShows)
{
    // Road and Ground both lie at height 0, where distance cannot settle which one shows. Road
    // asks for queue 1 and must win, although Ground follows it in the text.
    const Texture& screen = Paint(R"({"children": {
        "Eye": {"position": [0, 1, -5], "Camera": {"background": "#000080", "cullingMask": ["Default"]}},
        "Near": {"position": [0, 1, 0], "MeshRenderer": {"primitive": "Cube", "material": {"color": "#ff0000", "unlit": true}}},
        "Far": {"position": [0, 1, 3], "scale": [4, 4, 1],
                "MeshRenderer": {"primitive": "Quad", "material": {"color": "#00ff00", "unlit": true}}},
        "Hidden": {"position": [0, 1, -3], "layer": 9, "MeshRenderer": {"primitive": "Cube"}},
        "Averted": {"position": [0, 1, -2], "rotation": [0, 180, 0], "MeshRenderer": {"primitive": "Quad"}},
        "Road": {"scale": [0.5, 1, 300], "MeshRenderer": {"primitive": "Plane", "material": {"queue": 1, "unlit": true}}},
        "Ground": {"scale": [900, 1, 900],
                   "MeshRenderer": {"primitive": "Plane", "material": {"color": "#ffff00", "unlit": true}}}}})");

    EXPECT_EQ(screen.GetPixel(27, 48), Color::Red());
    // Fourteen rows above the centre the cube has ended, while the quad behind it, scaled to 4 by
    // 4, still reaches this high.
    EXPECT_EQ(screen.GetPixel(27, 62), Color::Green());
    EXPECT_EQ(screen.GetPixel(27, 90), Color::ParseHex("000080"));
    // The ground has corners far behind the eye at z -5, so its triangles have to be cut at the
    // edge of the view and not dropped whole.
    EXPECT_EQ(screen.GetPixel(0, 0), Color::Yellow()) << "the ground reaches behind the camera";
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(screen.GetPixel(27, y), Color::White()) << "the road lies in the ground's plane";
}

TEST_F(DrawingTest, ASurfaceThatDrawsOverShowsThroughWhatStandsInFrontOfIt)
{
    // Figure and Head stand at z 2 and 1.5, behind the wall at z 0 as seen from z -5, so a plain
    // depth test would hide both.
    const Texture& screen = Paint(R"({"children": {
        "Eye": {"position": [0, 1, -5], "Camera": {"background": "#000080"}},
        "Wall": {"position": [0, 1, 0], "scale": [3, 3, 1], "MeshRenderer": {"primitive": "Quad", "material": {"color": "#ffffff", "unlit": true}}},
        "Figure": {"position": [0, 1, 2], "scale": [0.5, 0.5, 0.5],
                   "MeshRenderer": {"primitive": "Cube", "material": {"color": "#ff0000", "unlit": true, "drawsOver": true, "queue": 20}}},
        "Head": {"position": [0, 1, 1.5], "scale": [0.2, 0.2, 0.2],
                 "MeshRenderer": {"primitive": "Cube", "material": {"color": "#00ff00", "unlit": true, "drawsOver": true, "queue": 21}}}}})");

    EXPECT_EQ(screen.GetPixel(27, 48), Color::Green()) << "of two that draw over, the later queue shows";
    // This pixel is just outside Head, scaled to 0.2, but still inside Figure, scaled to 0.5.
    EXPECT_EQ(screen.GetPixel(27, 45), Color::Red()) << "the figure shows through the wall before it";
    EXPECT_EQ(screen.GetPixel(27, 30), Color::White()) << "the wall still stands round it";
}

TEST_F(DrawingTest, APictureIsDrawnAgainOnlyWhenWhatShowsHasChanged)
{
    const Ref<SceneObject> scene = Instantiate(Content::Parse(R"({"children": {
        "Eye": {"position": [0, 1, -5], "Camera": {"cullingMask": ["Default"]}},
        "Box": {"position": [0, 1, 0], "MeshRenderer": {"primitive": "Cube", "material": {"color": "#ff0000"}}},
        "Unseen": {"layer": 9, "MeshRenderer": {"primitive": "Cube"}},
        "Keyed": {"position": [0, 2, 0], "MeshRenderer": {"primitive": "Quad", "material": {
            "colors": {"_Key": "#ffffff"}, "floats": {"_Tolerance": 0.1},
            "shader": {"keyedTexture": "_Sky", "keyColor": "_Key", "keyTolerance": "_Tolerance"}}}},
        "Ui": {"Canvas": {}, "children": {"Badge": {"RectTransform": {"size": [10, 10]}, "Image": {}}}}}})"));
    RunFrames();
    // With no earlier picture to match, the first call has to paint.
    ASSERT_TRUE(m_painter.PaintIfChanged());
    RunFrames();
    EXPECT_FALSE(m_painter.PaintIfChanged());
    // Unseen moves to the centre of the view but stays on layer 9, outside the mask, so a painter
    // that watched the whole scene would paint again here.
    scene->GetTransform().Find("Unseen")->SetLocalPosition({0, 1, 0});
    RunFrames();
    EXPECT_FALSE(m_painter.PaintIfChanged()) << "what no camera sees";

    const auto find = [&](std::string_view name) { return scene->GetTransform().Find(name); };
    // The changes are applied in turn and not undone, so each must differ from what the earlier
    // ones left. The last two alter values that the shader reads by property name, which a look at
    // the material's plain colour would miss.
    const std::vector<std::function<void()>> changes{
        [&] { find("Box")->SetLocalPosition({0.5f, 1, 0}); },
        [&] { find("Box")->GetComponent<MeshRenderer>()->SharedMaterial()->color = Color::Blue(); },
        [&] { find("Ui/Badge")->GetComponent<Image>()->SetColor(Color::Green()); },
        [&] { find("Eye")->GetComponent<Camera>()->background = Color::White(); },
        [&] { find("Keyed")->GetComponent<MeshRenderer>()->SharedMaterial()->SetColor("_Key", Color::Red()); },
        [&] { find("Keyed")->GetComponent<MeshRenderer>()->SharedMaterial()->SetFloat("_Tolerance", 0.3f); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        RunFrames();
        EXPECT_TRUE(m_painter.PaintIfChanged()) << "change " << i;
        RunFrames();
        // One paint uses up a change, and running frames alone does not count as another.
        EXPECT_FALSE(m_painter.PaintIfChanged()) << "after change " << i;
    }
}

// This scene has no camera: a canvas is drawn to the screen without one.
TEST_F(DrawingTest, APngPictureOfTheContentIsDrawn)
{
    Texture drawn(2, 1);
    drawn.SetPixel(0, 0, Color::Red());
    drawn.SetPixel(1, 0, Color::Green());
    Content::AddFile("Flag.png", AsText(Png::Encode(drawn)));
    // An area is x, y, width and height in the texture's pixels, so [1, 0, 1, 1] picks the second
    // of the two. The anchors split the 54 columns at 27, which puts columns 10 and 44 well inside
    // the halves.
    const Texture& screen = Paint(R"({"Canvas": {}, "children": {
        "Left": {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [0.5, 1]}, "Image": {"sprite": {"texture": "@builtin/Flag.png", "area": [0, 0, 1, 1]}}},
        "Right": {"RectTransform": {"anchorMin": [0.5, 0], "anchorMax": [1, 1]}, "Image": {"sprite": {"texture": "@builtin/Flag.png", "area": [1, 0, 1, 1]}}}}})");
    EXPECT_EQ(screen.GetPixel(10, 48), Color::Red());
    EXPECT_EQ(screen.GetPixel(44, 48), Color::Green());
}

TEST_F(DrawingTest, UiShowsARenderTextureAndBlendsWithoutSeams)
{
    Content::AddFile("View.json", R"({"$type": "RenderTexture", "size": [32, 32]})");
    // Eye paints into the texture, so no camera gives the screen a background and the veil lies
    // over black: white at alpha 0x80 becomes the grey 0x80.
    const Texture& screen = Paint(R"({"children": {
        "Eye": {"position": [0, 0, -2], "Camera": {"background": "#00000000", "targetTexture": "@builtin/View"}},
        "Model": {"position": [0, 0.5, 0], "MeshRenderer": {"primitive": "Quad", "material": {"color": "#ff0000", "unlit": true}}},
        "Ui": {"Canvas": {}, "children": {
            "Veil": {"Image": {"color": "#ffffff80"}},
            "View": {"RawImage": {"texture": "@builtin/View"}}}}}})");

    // Model spans heights 0 to 1 and so appears in the upper half of the view, above the middle
    // row.
    EXPECT_EQ(screen.GetPixel(27, 66), Color::Red());
    // Down here the view is clear and must leave the veil as it is. Where the veil's triangles
    // meet, a pixel covered twice would come out near 0xc0 and one left out would stay black.
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < screen.Width(); ++x)
            ASSERT_EQ(screen.GetPixel(x, y), Color::ParseHex("808080"));
    }
}

TEST_F(DrawingTest, AKeyingShaderShowsAnotherCamerasPictureWhereItsTextureMatchesTheKey)
{
    Texture picture(2, 1);
    // This falls short of the white key by 0.05 in red and 0.03 in green, within the tolerance of
    // 0.1. Pure red misses the key by 1 in both green and blue.
    picture.SetPixel(0, 0, Color{0.95f, 0.97f, 1});
    picture.SetPixel(1, 0, Color::Red());
    Content::AddFile("Room.png", AsText(Png::Encode(picture)));
    Content::AddFile("Sky.json", R"({"$type": "RenderTexture", "size": [54, 96]})");
    // SkyEye looks at layer 9, where nothing stands, so its texture holds the plain background and
    // a pixel taken from it is easy to recognise.
    const Texture& screen = Paint(R"({"children": {
        "Eye": {"position": [0, 0, -5], "Camera": {"cullingMask": ["Default"]}},
        "SkyEye": {"position": [0, 0, -5], "Camera": {"background": "#3070d0", "cullingMask": [9], "targetTexture": "@builtin/Sky"}},
        "Picture": {"scale": [3, 6, 1], "MeshRenderer": {"primitive": "Quad", "material": {
            "texture": "@builtin/Room.png", "unlit": true, "colors": {"_Key": "#ffffff"}, "floats": {"_Tolerance": 0.1},
            "textures": {"_Sky": "@builtin/Sky"},
            "shader": {"keyedTexture": "_Sky", "keyColor": "_Key", "keyTolerance": "_Tolerance"}}}}}})");

    // Columns 5 and 49 keep clear of the middle, where the texture's two pixels meet.
    EXPECT_EQ(screen.GetPixel(5, 48), Color::ParseHex("3070d0")) << "near enough the key: the other camera's picture";
    EXPECT_EQ(screen.GetPixel(49, 48), Color::Red()) << "far from the key: the texture itself";
}

// CellEye, with its lower depth of -1, writes the area into a texture, which Eye's effect then
// reads as _Cells. Eye's own mask leaves out layer 9, so a trace of the cell on the screen can
// come from the effect alone.
TEST_F(DrawingTest, AnOutliningEffectDrawsTheEdgeOfAreasThatAnotherCameraWroteFromAVector)
{
    Content::AddFile("Cells.json", R"({"$type": "RenderTexture", "size": [54, 96]})");
    // Shader::Find takes the path below shaders without its extension, so this file answers to
    // Test/Outline.
    Content::AddFile("shaders/Test/Outline.json", R"({"$type": "Shader", "outlineOf": "_Cells",
        "outlineColor": "_Line", "outlineThreshold": "_Threshold"})");
    const Ref<SceneObject> scene = Instantiate(Content::Parse(R"({"children": {
        "Eye": {"position": [0, 0, -5], "Camera": {"background": "#008000", "cullingMask": ["Default"]}},
        "CellEye": {"position": [0, 0, -5], "Camera": {"depth": -1, "background": "#00000000", "cullingMask": [9],
                                                        "targetTexture": "@builtin/Cells"}},
        "Cell": {"layer": 9, "scale": [2, 2, 1], "MeshRenderer": {"primitive": "Quad", "material": {
            "color": "#00000000", "vectors": {"_Mask": [1, 0.5, 0, 0]}, "shader": {"colorVector": "_Mask"}}}}}})"));
    // This is the same texture that CellEye names as its target, which is why the painted cells
    // can be read back from it.
    const Ref<Texture> cells = Content::Load<Texture>("Cells");
    // The effect's material does not set _Cells itself, so the shader finds the texture through
    // the global properties.
    ShaderProperties::Global().SetTexture("_Cells", cells);
    const Ref<Material> effect = CreateAsset<Material>();
    effect->shader = Shader::Find("Test/Outline");
    ASSERT_TRUE(effect->shader);
    effect->SetColor("_Line", Color::White());
    effect->SetFloat("_Threshold", 0.7f);
    const Ref<Camera> eye = scene->GetTransform().Find("Eye")->GetComponent<Camera>();
    eye->AddEffect(effect);
    // A second add of the same effect must leave one entry. Otherwise the single RemoveEffect at
    // the end would not empty the list.
    eye->AddEffect(effect);
    ASSERT_EQ(eye->Effects().size(), 1u);
    RunFrames();
    // The cell camera is painted only because the effect shows its texture.
    const Texture* screen = m_painter.PaintIfChanged();
    ASSERT_TRUE(screen);

    // The mask's green of 0.5 is stored as 0x80, and the cell's own fully clear colour plays no
    // part.
    EXPECT_EQ(cells->GetPixel(27, 48), Color::ParseHex("ff8000")) << "the vector, opaque, in place of the clear colour";
    EXPECT_EQ(screen->GetPixel(27, 48), Color::ParseHex("008000")) << "inside the area";
    EXPECT_EQ(screen->GetPixel(5, 48), Color::ParseHex("008000")) << "outside it";
    // Half a row is enough and keeps the area's right edge out of the count.
    int edge = 0;
    for (int x = 0; x < 27; ++x)
        edge += screen->GetPixel(x, 48) == Color::White();
    EXPECT_GE(edge, 1) << "the outline along the area's left edge";
    EXPECT_LE(edge, 3) << "a thin line";

    // A red below the threshold is not outlined; a removed effect draws nothing.
    effect->SetFloat("_Threshold", 1.f + 1.f / 255);
    RunFrames();
    screen = m_painter.PaintIfChanged();
    ASSERT_TRUE(screen) << "a changed effect paints again";
    for (int x = 0; x < 54; ++x)
        EXPECT_NE(screen->GetPixel(x, 48), Color::White()) << x;
    eye->RemoveEffect(effect.Get());
    EXPECT_TRUE(eye->Effects().empty());
    // An unknown name gives an empty reference and no exception.
    EXPECT_FALSE(Shader::Find("Test/None"));
}

// Three pictures of one scene are compared: without depth, with depth, and with the border
// scrolled.
TEST_F(DrawingTest, AnOutlinesBorderTintsItAndScrollsAndWhatStandsBeforeTheOutlinedSurfaceDimsIt)
{
    Texture stripes(2, 1);
    stripes.SetPixel(0, 0, Color::Red());
    stripes.SetPixel(1, 0, Color::Blue());
    Content::AddFile("Stripes.png", AsText(Png::Encode(stripes)));
    const Ref<Texture> border = Content::Load<Texture>("Stripes.png");
    // Repeat lets a scrolled border start over past its end. Point keeps its pixels pure red and
    // blue, which lineAt finds by exact equality.
    border->wrap = TextureWrap::Repeat;
    border->filter = TextureFilter::Point;
    Content::AddFile("Cells.json", R"({"$type": "RenderTexture", "size": [54, 96]})");
    Content::AddFile("shaders/Test/Border.json", R"({"$type": "Shader", "outlineOf": "_Cells",
        "outlineColor": "_Line", "outlineThreshold": "_Threshold", "outlineBorder": "_Border",
        "outlineBorderSpeed": "_Speed"})");
    // The wall stands before the upper part of the cell's left edge, on the eye's layer alone.
    const Ref<SceneObject> scene = Instantiate(Content::Parse(R"({"children": {
        "Eye": {"position": [0, 0, -5], "Camera": {"background": "#008000", "cullingMask": ["Default"]}},
        "CellEye": {"position": [0, 0, -5], "Camera": {"depth": -1, "background": "#00000000", "cullingMask": [9],
                                                        "targetTexture": "@builtin/Cells"}},
        "Cell": {"layer": 9, "scale": [2, 2, 1], "MeshRenderer": {"primitive": "Quad", "material": {
            "color": "#00000000", "vectors": {"_Mask": [1, 0, 0, 0]}, "shader": {"colorVector": "_Mask"}}}},
        "Wall": {"position": [-1, 0.9, -1], "scale": [1, 1.2, 1], "MeshRenderer": {"primitive": "Quad",
            "material": {"color": "#ffff00", "unlit": true}}}}})"));
    ShaderProperties::Global().SetTexture("_Cells", Content::Load<Texture>("Cells"));
    const Ref<Material> effect = CreateAsset<Material>();
    effect->shader = Shader::Find("Test/Border");
    ASSERT_TRUE(effect->shader);
    // White lets the border's own colours through, so a tinted line pixel is pure red or blue.
    effect->SetColor("_Line", Color::White());
    effect->SetFloat("_Threshold", 0.7f);
    effect->SetTexture("_Border", border);
    const Ref<Camera> eye = scene->GetTransform().Find("Eye")->GetComponent<Camera>();
    eye->AddEffect(effect);
    RunFrames();
    const Texture* screen = m_painter.PaintIfChanged();
    ASSERT_TRUE(screen);

    // The lambda holds screen by reference, so once a new paint is assigned the same call reads
    // the new picture. White is gathered too, to catch a line that the border failed to tint.
    const auto lineAt = [&](int y) {
        std::vector<std::pair<int, Color>> line;
        for (int x = 0; x < 27; ++x) {
            const Color color = screen->GetPixel(x, y);
            if (color == Color::Red() || color == Color::Blue() || color == Color::White())
                line.emplace_back(x, color);
        }
        return line;
    };
    const auto below = lineAt(44);
    ASSERT_FALSE(below.empty()) << "the line along the left edge, below the wall";
    for (const auto& [x, color] : below)
        EXPECT_NE(color, Color::White()) << x << ": the border tints the line";
    // The wall is 1.2 high around height 0.9 and so starts at 0.3. Row 60 meets it, while row 44,
    // below the centre, passes under it.
    EXPECT_FALSE(lineAt(60).empty()) << "a camera that keeps no depth draws the line over the wall";

    // With depth kept, the effect can tell that the wall at z -1 stands nearer than the cell at z
    // 0.
    eye->depthTextureMode = DepthTextureMode::Depth;
    RunFrames();
    screen = m_painter.PaintIfChanged();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(lineAt(60).empty()) << "the wall stands before the cell";
    int faint = 0;
    // Without the line this row holds just the wall's yellow and the background's green, so a
    // third colour is the dimmed line, which lineAt skips because it is no longer pure.
    for (int x = 0; x < 27; ++x)
        faint += screen->GetPixel(x, 60) != Color::Yellow() && screen->GetPixel(x, 60) != Color::ParseHex("008000");
    EXPECT_GE(faint, 1) << "the line shows faintly through the wall";
    EXPECT_LE(faint, 3);
    EXPECT_EQ(lineAt(44), below) << "where nothing stands before it the line stays";

    // Scrolled by three quarters of the border's width, one stripe and a half, each shows where the other was.
    RunFrames();
    // Speed times the present time makes an offset of 0.75. The speed is set after the frames and
    // none run before the paint, as a later time would scroll the border further.
    effect->SetFloat("_Speed", 0.75f / Time::Now());
    screen = m_painter.PaintIfChanged();
    ASSERT_TRUE(screen);
    const auto scrolled = lineAt(44);
    // Scrolling must not move the line itself, and the loop below indexes both lists together.
    ASSERT_EQ(scrolled.size(), below.size());
    for (size_t i = 0; i < below.size(); ++i)
        EXPECT_NE(scrolled[i].second, below[i].second) << scrolled[i].first;
}

TEST_F(DrawingTest, ATintingShaderLaysEachColourOverTheSurfaceByItsFloat)
{
    const Ref<SceneObject> scene = Instantiate(Content::Parse(R"({"children": {
        "Eye": {"position": [0, 0, -5], "Camera": {"background": "#000000", "cullingMask": ["Default"]}},
        "Look": {"scale": [2, 2, 1], "MeshRenderer": {"primitive": "Quad", "material": {"color": "#00000000",
            "shader": {"tints": {"_Red": "#ff000080", "_Blue": "#0000ffff"}}}}}}})"));
    RunFrames();
    const Ref<Material> material = scene->GetTransform().Find("Look")->GetComponent<MeshRenderer>()->OwnMaterial();
    // The frames run before the paint, and the result is null when nothing visible changed, so
    // callers assert it before reading pixels.
    const auto centre = [this] {
        RunFrames();
        return m_painter.PaintIfChanged();
    };

    const Texture* screen = centre();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetPixel(27, 48), Color::Black()) << "every float 0: clear, neither lit nor fogged";

    material->SetFloat("_Red", 1);
    screen = centre();
    ASSERT_TRUE(screen) << "a changed float paints again";
    EXPECT_NEAR(screen->GetPixel(27, 48).r, 0.5f, 0.01f) << "the tint's own alpha";
    EXPECT_EQ(screen->GetPixel(27, 48).b, 0.f);

    material->SetFloat("_Red", 4);
    // Tints are laid on in the order of their names. Blue at 0.5 over black gives 0.5, then red,
    // held to 1 and with an alpha of 0.5, covers half of that and leaves 0.25. The opposite order
    // would give 0.25 red and 0.5 blue.
    material->SetFloat("_Blue", 0.5f);
    screen = centre();
    ASSERT_TRUE(screen);
    const Color both = screen->GetPixel(27, 48);
    EXPECT_NEAR(both.r, 0.5f, 0.01f) << "a float beyond 1 counts as 1";
    EXPECT_NEAR(both.b, 0.25f, 0.01f) << "half the blue, under the red by the tints' names";
    EXPECT_EQ(screen->GetPixel(2, 2), Color::Black()) << "outside the surface";
}

// The state's channels rank: red for claimed wins over green for revealed, which wins over blue
// for visited, and where all are 0 the ground counts as covered. CellEye has to write these states
// before Eye draws the ground that reads them.
TEST_F(DrawingTest, ASurfaceTakesTheColourOfTheRegionsStateUnderEachPixel)
{
    Content::AddFile("States.json", R"({"$type": "RenderTexture", "size": [54, 96]})");
    // The cell stands over the left half of the view; the ground fills it all.
    const Ref<SceneObject> scene = Instantiate(Content::Parse(R"({"children": {
        "Eye": {"position": [0, 0, -5], "Camera": {"background": "#000000", "cullingMask": ["Default"]}},
        "CellEye": {"position": [0, 0, -5], "Camera": {"depth": -1, "background": "#00000000", "cullingMask": [9],
                                                        "targetTexture": "@builtin/States"}},
        "Cell": {"layer": 9, "position": [-2, 0, 0], "scale": [4, 8, 1], "MeshRenderer": {"primitive": "Quad",
            "material": {"vectors": {"_Mask": [0, 0, 1, 0]}, "shader": {"colorVector": "_Mask"}}}},
        "Ground": {"scale": [8, 8, 1], "MeshRenderer": {"primitive": "Quad", "material": {"unlit": true,
            "shader": {"stateOf": "_States", "coveredColor": "_Covered", "visitedColor": "_Visited",
                       "revealedColor": "_Revealed", "claimedColor": "_Claimed"}}}}}})"));
    ShaderProperties::Global().SetTexture("_States", Content::Load<Texture>("States"));
    const Ref<Material> ground = scene->GetTransform().Find("Ground")->GetComponent<MeshRenderer>()->SharedMaterial();
    RunFrames();
    const Texture* screen = m_painter.PaintIfChanged();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->GetPixel(40, 48), Color::White()) << "until its colours are set the surface keeps its own";

    ground->SetColor("_Covered", Color::Red());
    ground->SetColor("_Visited", Color::Green());
    ground->SetColor("_Revealed", Color::Blue());
    ground->SetColor("_Claimed", Color::Yellow());
    RunFrames();
    screen = m_painter.PaintIfChanged();
    ASSERT_TRUE(screen) << "new colours paint again";
    EXPECT_EQ(screen->GetPixel(10, 48), Color::Green()) << "a visited region";
    EXPECT_EQ(screen->GetPixel(45, 48), Color::Red()) << "beyond every cell the ground is covered";

    const Ref<Material> cell = scene->GetTransform().Find("Cell")->GetComponent<MeshRenderer>()->SharedMaterial();
    // The first mask is claimed although its lower channels are set too, and the second is
    // revealed. A blue of 0.5 lies halfway between covered red and visited green, hence (0.5, 0.5,
    // 0).
    for (const auto& [mask, expected] :
         {std::pair{Vector4{1, 1, 1, 0}, Color::Yellow()}, std::pair{Vector4{0, 1, 1, 0}, Color::Blue()},
          std::pair{Vector4{0, 0, 0.5f, 0}, Color{0.5f, 0.5f, 0}}}) {
        cell->SetVector("_Mask", mask);
        RunFrames();
        screen = m_painter.PaintIfChanged();
        // The ground's material is untouched here. What differs is a texture painted by the other
        // camera, and that has to count as a visible change.
        ASSERT_TRUE(screen) << "a changed state paints again";
        const Color shown = screen->GetPixel(10, 48);
        EXPECT_NEAR(shown.r, expected.r, 0.01f) << mask.x << mask.y << mask.z;
        EXPECT_NEAR(shown.g, expected.g, 0.01f) << mask.x << mask.y << mask.z;
        EXPECT_NEAR(shown.b, expected.b, 0.01f) << mask.x << mask.y << mask.z;
    }
}

TEST_F(DrawingTest, APlayingVideoCoversTheScreenWithItsProgressAlongTheBottom)
{
    const Texture& halfway = Paint(R"({"children": {
        "Eye": {"Camera": {"background": "#ff0000"}},
        "Ui": {"Canvas": {}, "children": {"Panel": {"Image": {"color": "#0000ff"}}}},
        "Intro": {"VideoPlayer": {"m_clip": "intro.mp4", "m_lengthSeconds": 4, "m_playOnAwake": true}}}})");
    RunSeconds(2);
    // The new picture is read through halfway, so the returned reference is not needed.
    m_painter.Paint();

    const auto isDark = [](Color pixel) { return pixel.r < 0.1f && pixel.g < 0.1f && pixel.b < 0.1f; };
    EXPECT_TRUE(isDark(halfway.GetPixel(27, 48))) << "the video hides the camera's picture and the UI";
    // Two of four seconds fill the bar to about column 27 of 54, so column 20 lies in the played
    // part and column 34 in the rest.
    EXPECT_GT(halfway.GetPixel(20, 2).g, 0.7f) << "half of the clip has played";
    EXPECT_TRUE(isDark(halfway.GetPixel(34, 2))) << "half of it is still to come";

    // That makes 4.5 seconds, past the clip's 4. The panel lies over the camera's red, so blue
    // shows.
    RunSeconds(2.5);
    EXPECT_EQ(m_painter.Paint().GetPixel(27, 48), Color::Blue()) << "the UI shows again once the clip has ended";
}

} // namespace
} // namespace Host

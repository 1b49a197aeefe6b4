#include "assets/api/bundles/AssetBundle.h"
#include "engine/base/Files.h"
#include "engine/content/bundles/BundleManifest.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"
#include "sandbox/content/Authored.h"
#include "signals/AssetSignals.h"
#include "social/chat/ChatExtensions.h"
#include "social/chat/EmojiManager.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace Tavro {
namespace {

TEST(EmojiShortcodes, BecomeSpriteTags)
{
    const std::pair<std::string_view, std::optional<std::string>> CASES[] = {
        {":smile: and :smile:", R"(<sprite name="smile"> and <sprite name="smile">)"},
        {":thumbs::up:", R"(<sprite name="thumbsup">)"},
        {"a :: b", R"(a <sprite name=""> b)"},
        {":a::b", R"(<sprite name="a">:b)"},
        {":not a code: and a lone : colon", std::nullopt},
        // White space of any script ends a name; other letters belong to it.
        {"a:\u00A0x: b:x\u3000y: c:x\u2028:", std::nullopt},
        {":caf\u00E9:", "<sprite name=\"caf\u00E9\">"},
        {"no codes at all", std::nullopt},
        // Markup in a shortcode stays inside the tag.
        {R"(:x"><b>:)", R"(<sprite name="x&quot;&gt;&lt;b&gt;">)"},
    };
    for (const auto& [text, expected] : CASES)
        EXPECT_EQ(EmojiShortcodeTextViewParser::Rewrite(text), expected) << text;
}

TEST(ChatDisplayText, ShowsMarkupAsTyped)
{
    const std::pair<std::string_view, std::string_view> CASES[] = {
        {"plain", "plain"},
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {"&lt;b&gt; as posted", "&lt;b&gt; as posted"},
        {"fish & chips &amp; peas", "fish &amp; chips &amp; peas"},
        {R"(:x"><b>:)", ":x&quot;&gt;&lt;b&gt;:"},
    };
    for (const auto& [content, shown] : CASES)
        EXPECT_EQ(VeltrixChat::DisplayText(content), shown) << content;
}

/// The emoji bundle that the game is packed with, and small bundles beside it.
class EmojiSheets : public EngineTest {
protected:
    std::shared_ptr<AssetBundle> Open(BundleFile file) const
    {
        return std::make_shared<AssetBundle>(BundleArchive::Open(std::move(file)), m_manifest);
    }

    /// A bundle of that name whose sheets, in order, each hold one sprite of the sheet's name.
    std::shared_ptr<AssetBundle> WithSheets(std::string name, const std::vector<std::string>& sheets) const
    {
        BundleFile file{.name = std::move(name), .files = {{"Pixel.png.json", ToBytes(R"({"$type": "Texture",
            "size": [4, 4], "shapes": []})")}}};
        for (const std::string& sheet : sheets) {
            const std::string atlas = R"({"$type": "SpriteAtlas", "sprites": {")" + sheet
                                      + R"(": {"texture": "@Pixel.png", "area": [0, 0, 4, 4]}}})";
            file.files.push_back({sheet + ".json", ToBytes(atlas)});
        }
        return Open(std::move(file));
    }

    BundleManifest m_manifest;
};

TEST_F(EmojiSheets, TheEmojiBundlesFirstSheetIsTakenUntilTheNextLoadOfIt)
{
    const Ref<EmojiManager> manager = SceneObject::Create("Emoji")->AddComponent<EmojiManager>();
    const auto sprite = [&](std::string_view name) {
        return manager->EmojiAsset() ? manager->EmojiAsset()->SpriteAsset()->GetSprite(name) : nullptr;
    };
    // Another bundle's sheet, an emoji bundle without one, and no bundle at all change nothing.
    manager->OnSignalFired({WithSheets("ui/relics", {"smile"})});
    manager->AssignEmojiAsset(WithSheets("ui/relics", {"smile"}).get());
    manager->OnSignalFired({WithSheets("emoji", {})});
    manager->OnSignalFired({nullptr});
    manager->AssignEmojiAsset(nullptr);
    EXPECT_FALSE(manager->EmojiAsset());

    const auto packed = Open(BundleFile::Decode(Files::Read(Sandbox::Authored::BundleFolder() / "emoji.assetbundle")));
    manager->OnSignalFired({packed});
    for (const char* name : {"smile", "wave", "thumbsup", "heart"})
        EXPECT_TRUE(sprite(name)) << name;

    // A later load brings its own sheet, the first of its bundle; one without a sheet keeps the last.
    manager->AssignEmojiAsset(WithSheets("emoji", {"First", "Second"}).get());
    manager->OnSignalFired({WithSheets("emoji", {})});
    EXPECT_TRUE(sprite("First"));
    EXPECT_FALSE(sprite("smile"));
    EXPECT_FALSE(sprite("Second"));
}

} // namespace
} // namespace Tavro

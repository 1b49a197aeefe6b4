#include "social/chat/ChatExtensions.h"
#include "social/chat/EmojiManager.h"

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

} // namespace
} // namespace Tavro

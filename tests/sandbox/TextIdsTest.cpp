#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "sandbox/content/Authored.h"

#include <gtest/gtest.h>

#include <set>

namespace Sandbox {
namespace {

using Ids = std::set<std::string, std::less<>>;

/// Ids that the code completes with a number or a name before it looks them up.
const Ids STEMS{"ID_LOADING_TEXT"};
/// Ids that are never looked up: the legal texts' versions, which the player accepts, and the start of the dice's
/// item names, which an item's name is matched against.
const Ids NO_TEXT{"ID_TERMS_OF_USE_1", "ID_PRIVACY_POLICY_1", "ID_ITEM_NAME_ITEM_STORY_POLYHEDRAL_DICE_D"};

bool IsIdCharacter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') || character == '_';
}

/// Every quoted string of a file that is a whole text id, leaving out lines of comment.
Ids QuotedIds(const Files::Path& file)
{
    Ids ids;
    const std::string text = Files::ReadText(file);
    size_t lineStart = 0;
    for (size_t at = text.find("\"ID_"); at != std::string::npos; at = text.find("\"ID_", at + 1)) {
        lineStart = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        const size_t code = text.find_first_not_of(" \t", lineStart);
        if (text.compare(code, 2, "//") == 0)
            continue;
        size_t end = at + 1;
        while (end < text.size() && IsIdCharacter(text[end]))
            ++end;
        if (end < text.size() && text[end] == '"')
            ids.insert(text.substr(at + 1, end - at - 1));
    }
    return ids;
}

Ids EnglishIds()
{
    Ids ids;
    for (const Files::Path& file : Files::ListRecursively(Authored::TextFolder() / "en")) {
        const Json texts = Json::Parse(Files::ReadText(file));
        for (const auto& [id, text] : texts.AsObject())
            ids.insert(id);
    }
    return ids;
}

bool HasText(const Ids& english, const std::string& id)
{
    if (english.contains(id) || NO_TEXT.contains(id))
        return true;
    // A stem is completed at run time: at least one of its texts must be there.
    const bool isStem = id.ends_with('_') || STEMS.contains(id);
    const auto next = english.lower_bound(id);
    return isStem && next != english.end() && next->starts_with(id);
}

TEST(TextIds, EveryIdThatTheCodeOrTheContentNamesHasAnEnglishText)
{
    const Files::Path content = Authored::TextFolder().parent_path();
    const Files::Path root = content.parent_path().parent_path();
    const Ids english = EnglishIds();
    ASSERT_FALSE(english.empty());

    size_t files = 0;
    for (const Files::Path& folder :
         {root / "src", root / "sandbox" / "server", content / "builtin", content / "bundles"}) {
        for (const Files::Path& file : Files::ListRecursively(folder)) {
            const std::string ending = file.extension().string();
            if (ending != ".cpp" && ending != ".h" && ending != ".json")
                continue;
            ++files;
            for (const std::string& id : QuotedIds(file))
                EXPECT_TRUE(HasText(english, id)) << id << " in " << file.lexically_relative(root).string();
        }
    }
    EXPECT_GT(files, 1000u);
}

} // namespace
} // namespace Sandbox

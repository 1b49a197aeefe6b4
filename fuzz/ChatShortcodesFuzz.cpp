#include "engine/base/Bytes.h"
#include "engine/ui/text/Markup.h"
#include "social/chat/ChatExtensions.h"
#include "social/chat/EmojiManager.h"

#include <cstdlib>

namespace {

/// Only sprites may come of a chat text: no style, colour, size or link.
bool IsPlain(const Engine::MarkedCharacter& character)
{
    return !character.isBold && !character.isItalic && !character.isUnderlined && !character.isStruck
           && !character.color && character.link == -1 && character.sizeFactor == 1 && character.sizeOffset == 0
           && character.cellWidth == 0;
}

} // namespace

// A received chat text as its row shows it: escaped for display, then its shortcodes made sprites. Whatever it holds,
// the renderer finds no markup in it but the sprite tags.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = Engine::AsText({data, size});
    const std::string shown = Tavro::VeltrixChat::DisplayText(text);
    const std::string drawn = Tavro::EmojiShortcodeTextViewParser::Rewrite(shown).value_or(shown);
    for (const Engine::MarkedCharacter& character : Engine::MarkedText::Parse(drawn).characters) {
        if (!IsPlain(character))
            std::abort();
    }
    return 0;
}

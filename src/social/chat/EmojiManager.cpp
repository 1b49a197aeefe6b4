/*
 * Turns shortcodes such as :smile: in a text view into sprite tags and supplies the sheet those
 * sprites come from. One component listens for loaded bundles and keeps the first sprite sheet of
 * the bundle it is set to. The other sits beside a text view, hands it that sheet once there is
 * one, and rewrites the text when it changes. Bundle and text may come in either order.
 */
#include "social/chat/EmojiManager.h"

#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/IAssetBundleManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/AssetSignals.h"

namespace Tavro {

namespace {

/// The bytes of the UTF-8 character at `at` when it may stand in a shortcode's name, else 0: neither a colon nor
/// white space of any script, such as a no-break space.
size_t CodeCharacterLength(std::string_view text, size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lead != ':' && !Text::IsWhiteSpace(lead) ? 1 : 0;
    // The lead byte gives the length, cut to what is left so that a character broken off at the
    // end of the text is not read past it. A stray continuation byte counts as one.
    const size_t length = std::min<size_t>(lead >= 0xF0   ? 4
                                           : lead >= 0xE0 ? 3
                                           : lead >= 0xC0 ? 2
                                                          : 1,
                                           text.size() - at);
    const std::u32string characters = Text::ToCodePoints(text.substr(at, length));
    return !characters.empty() && Text::IsWhiteSpace(characters.front()) ? 0 : length;
}

/// The end of the shortcode that starts at `start`, a colon: a run of name characters, then any number of runs each
/// after a double colon, then a colon. Of several, the longest.
std::optional<size_t> ShortcodeEnd(std::string_view text, size_t start)
{
    const auto runEnd = [&](size_t at) {
        while (at < text.size()) {
            const size_t length = CodeCharacterLength(text, at);
            if (length == 0)
                break;
            at += length;
        }
        return at;
    };
    size_t at = runEnd(start + 1);
    std::optional<size_t> end;
    // In `:a::b:` the first run ends at 2, where a colon closes a code of 3 bytes; the colon at 3
    // opens another run, which ends at 5 and stretches the code to 6. In `:a::b` nothing closes
    // the second run, so the end stays 3.
    for (;;) {
        if (at < text.size() && text[at] == ':')
            end = at + 1;
        if (at + 1 >= text.size() || text[at] != ':' || text[at + 1] != ':')
            return end;
        at = runEnd(at + 2);
    }
}

std::string SpriteTag(std::string_view shortcode)
{
    std::string name;
    for (const char c : shortcode) {
        if (c != ':')
            name += c;
    }
    // Markup in the name stays inside the tag's quotes: `:x"><b>:` opens no tag of its own.
    return "<sprite name=\"" + Sanitized(name) + "\">";
}

// The search goes on behind the inserted text, so a replacement is not searched again. `from` must
// not be empty, or the loop would not end, and must not point into `text`, which changes under it.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

void EmojiManager::Describe(TypeBuilder<EmojiManager>& type)
{
    type.Field<&EmojiManager::m_assetBundleName>(Optional).Inject(&EmojiManager::m_assetBundleManager, Optional);
}

void EmojiManager::OnSignalFired(const AssetBundleDidLoadSignal& signal)
{
    if (signal.Bundle && signal.Bundle->IsValid() && signal.Bundle->Name() == m_assetBundleName)
        AssignEmojiAsset(signal.Bundle.get());
}

void EmojiManager::AssignEmojiAsset(const AssetBundle* bundle)
{
    if (!bundle || bundle->Name() != m_assetBundleName)
        return;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        if (const Ref<SpriteAtlas> sheet = bundle->LoadAsset<Object>(name).As<SpriteAtlas>()) {
            m_emojiAsset.emplace(sheet);
            return;
        }
    }
}

void EmojiShortcodeTextViewParser::Describe(TypeBuilder<EmojiShortcodeTextViewParser>& type)
{
    type.Inject(&EmojiShortcodeTextViewParser::m_emojiManager, Optional);
}

void EmojiShortcodeTextViewParser::OnAwake()
{
    m_textView = GetComponent<Nerin::UITextView>();
    if (m_textView)
        m_textView->OnTextChange += {this, &EmojiShortcodeTextViewParser::OnTextChange};
}

void EmojiShortcodeTextViewParser::OnStart()
{
    UpdateSpriteAsset();
}

void EmojiShortcodeTextViewParser::OnDestroy()
{
    if (m_textView)
        m_textView->OnTextChange -= {this, &EmojiShortcodeTextViewParser::OnTextChange};
}

void EmojiShortcodeTextViewParser::UpdateSpriteAsset()
{
    // A view that already has a sheet keeps it. Without one this is tried again at each text
    // change, since the bundle may load after the view has started.
    if (!m_emojiManager || !m_textView || m_textView->SpriteAsset().SpriteAsset() || !m_emojiManager->EmojiAsset())
        return;
    m_textView->SetSpriteAsset(*m_emojiManager->EmojiAsset());
}

void EmojiShortcodeTextViewParser::OnTextChange(const std::string& text)
{
    UpdateSpriteAsset();
    if (auto rewritten = Rewrite(text); rewritten && m_textView)
        m_textView->ForceSetText(std::move(*rewritten));
}

std::optional<std::string> EmojiShortcodeTextViewParser::Rewrite(std::string_view text)
{
    std::vector<std::string_view> shortcodes;
    for (size_t at = text.find(':'); at != std::string_view::npos;) {
        const std::optional<size_t> end = ShortcodeEnd(text, at);
        if (end)
            shortcodes.push_back(text.substr(at, *end - at));
        // Going on behind the closing colon keeps it from opening the next code: `:a:b:` yields
        // `:a:` alone. After a colon that starts no code, as in `10:30`, the search moves on by
        // one byte.
        at = text.find(':', end.value_or(at + 1));
    }
    if (shortcodes.empty())
        return std::nullopt;
    std::string rewritten(text);
    // The codes are views into `text`, so the changes go to the copy. A code that occurs twice is
    // replaced throughout at its first turn.
    for (const std::string_view shortcode : shortcodes)
        ReplaceAll(rewritten, shortcode, SpriteTag(shortcode));
    return rewritten;
}

} // namespace Tavro

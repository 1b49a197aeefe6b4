/*
 * Turns text with tags and entities into a flat list of characters, each carrying its complete
 * style. The parser eats its input from the front: at each step it tries a tag, then an entity,
 * and otherwise takes plain text up to the next possible start of either. Opening and closing tags
 * only change the current style, which Append copies into every new character. Link and sprite
 * names go into a side table and are referred to by index. A tag that is not understood stays in
 * the text as written.
 */
#include "engine/ui/text/Markup.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace Engine {

namespace {

/// Also bounds the search for a tag's end, which keeps the parse linear.
constexpr size_t MAX_TAG_LENGTH = 512;
constexpr float MAX_SIZE = 1000;

constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};

constexpr std::pair<std::string_view, Color> COLOR_NAMES[] = {
    {"black", Color::Black()}, {"blue", Color::Blue()},           {"cyan", Color::Cyan()},
    {"green", Color::Green()}, {"grey", Color::Gray()},           {"magenta", Color::Magenta()},
    {"orange", {1, 0.5f, 0}},  {"purple", {0.63f, 0.13f, 0.94f}}, {"red", Color::Red()},
    {"white", Color::White()}, {"yellow", Color::Yellow()}};

constexpr std::pair<std::string_view, bool MarkedCharacter::*> SWITCHES[] = {{"b", &MarkedCharacter::isBold},
                                                                             {"i", &MarkedCharacter::isItalic},
                                                                             {"u", &MarkedCharacter::isUnderlined},
                                                                             {"s", &MarkedCharacter::isStruck}};

template <class Table>
auto Find(const Table& table, std::string_view name)
{
    const auto found = std::ranges::find(table, name, [](const auto& row) { return row.first; });
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

std::string_view Unquoted(std::string_view value)
{
    // The length check keeps a single quote mark from counting as both its own opening and
    // closing.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    explicit Parser(std::string_view text)
        : m_rest(text)
    {
    }

    MarkedText Run()
    {
        while (!m_rest.empty()) {
            // The search starts at 1, so a '<' or '&' that was refused is taken as text and each
            // pass moves forward.
            if (!ReadTag() && !ReadEntity())
                Append(Take(m_rest.find_first_of("<&", 1)));
        }
        return std::move(m_result);
    }

private:
    struct Size {
        float factor = 1;
        float offset = 0;
    };

    std::string_view Take(size_t length)
    {
        const std::string_view taken = m_rest.substr(0, length);
        // The length may be npos or more than is left, so the size of what was really taken is
        // removed.
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    MarkedCharacter& Append(char32_t code)
    {
        // The copy brings the switches and the cell width; the stacks supply the rest.
        MarkedCharacter& character = m_result.characters.emplace_back(m_switches);
        character.code = code;
        character.color = m_colors.back();
        character.sizeFactor = m_sizes.back().factor;
        character.sizeOffset = m_sizes.back().offset;
        character.link = m_links.back();
        return character;
    }

    void Append(std::string_view text)
    {
        for (const char32_t code : Text::ToCodePoints(text))
            Append(code);
    }

    int AddName(std::string_view name)
    {
        m_result.names.emplace_back(name);
        return static_cast<int>(m_result.names.size()) - 1;
    }

    bool ReadEntity()
    {
        for (const auto& [entity, text] : ENTITIES) {
            if (m_rest.starts_with(entity)) {
                Take(entity.size());
                // The result goes straight to the output and is not read again, so "&amp;lt;"
                // comes out as "&lt;" and not as "<".
                Append(text);
                return true;
            }
        }
        return false;
    }

    bool ReadTag()
    {
        const size_t end =
            m_rest.starts_with('<') ? m_rest.substr(0, MAX_TAG_LENGTH).find_first_of("<>", 1) : m_rest.npos;
        // A second '<' before any '>' rules the first one out: in "1 < 2 <b>" the lone sign stays
        // text and the bold tag still works.
        if (end == m_rest.npos || m_rest[end] != '>')
            return false;
        const std::string_view tag = m_rest.substr(1, end - 1);
        const size_t equals = std::min(tag.find('='), tag.size());
        std::string name(tag.substr(0, equals));
        // Only the name is lowered. Values keep their case, so colour names have to be written in
        // small letters.
        std::ranges::transform(name, name.begin(),
                               [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
        // Nothing has been taken yet, so a refusal leaves the tag to be appended as text. Without
        // an '=' the value is empty.
        if (!(name.starts_with('/') ? Close(name.substr(1))
                                    : Open(name, Unquoted(tag.substr(std::min(equals + 1, tag.size()))))))
            return false;
        Take(end + 1);
        // Everything up to the closing tag is copied untouched, or the whole rest if there is
        // none. The closing tag is then read as an ordinary one that changes nothing.
        if (name == "noparse")
            Append(Take(m_rest.find("</noparse>")));
        return true;
    }

    bool Open(std::string_view name, std::string_view value)
    {
        if (name == "color")
            return OpenColor(value);
        if (name.starts_with('#')) // the short form of a colour, <#rrggbb>, closed by </color>
            return OpenColor(name);
        if (name == "size")
            return OpenSize(value);
        if (name == "mspace")
            return OpenMonospace(value);
        if (const auto flag = Find(SWITCHES, name))
            m_switches.** flag = true;
        else if (name == "link")
            m_links.push_back(AddName(value));
        else if (name == "sprite name")
            Append(MarkedCharacter::SPRITE).sprite = AddName(value);
        else if (name == "br")
            Append(U'\n');
        else
            return name == "noparse";
        return true;
    }

    bool OpenColor(std::string_view value)
    {
        const auto color = value.starts_with('#') ? Color::ParseHex(value) : Find(COLOR_NAMES, value);
        if (color)
            m_colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value)
    {
        const bool isPercent = value.ends_with('%');
        const auto number = Text::Parse<float>(value.substr(0, value.size() - isPercent));
        // Written as a negated comparison so that a value that is not a number is refused too.
        if (!number || !(std::abs(*number) <= MAX_SIZE))
            return false;
        const bool isRelative = value.starts_with('+') || value.starts_with('-');
        // 150% becomes factor 1.5 and offset 0, -4 becomes factor 1 and offset -4, and 30 becomes
        // factor 0 and offset 30. Nested sizes replace each other and do not multiply: 50% inside
        // 200% is a factor of 0.5.
        m_sizes.push_back(isPercent ? Size{*number / 100} : Size{isRelative ? 1.f : 0.f, *number});
        return true;
    }

    bool OpenMonospace(std::string_view value)
    {
        // Only widths in em are taken: "0.6em" gives cells of 0.6, while a bare "0.6" leaves the
        // tag as text.
        const auto width = value.ends_with("em") ? Text::Parse<float>(value.substr(0, value.size() - 2)) : std::nullopt;
        if (!width || !(*width > 0 && *width <= MAX_SIZE))
            return false;
        m_switches.cellWidth = *width;
        return true;
    }

    bool Close(std::string_view name)
    {
        // A stack of one stays at one, so a surplus closing tag does no harm and there is always a
        // last entry for Append to read.
        const auto pop = [](auto& stack) { stack.resize(std::max<size_t>(stack.size() - 1, 1)); };
        // Switches do not count their depth: after "<b><b>x</b>" the text is no longer bold.
        if (const auto flag = Find(SWITCHES, name))
            m_switches.** flag = false;
        else if (name == "color")
            pop(m_colors);
        else if (name == "size")
            pop(m_sizes);
        else if (name == "link")
            pop(m_links);
        else if (name == "mspace")
            m_switches.cellWidth = 0;
        else
            return name == "noparse";
        return true;
    }

    std::string_view m_rest;
    MarkedText m_result;
    // The style for the next character, as far as it is switched on and off and not stacked.
    MarkedCharacter m_switches;
    // The first entry of each stack is the text's own, and stays.
    std::vector<std::optional<Color>> m_colors{std::nullopt};
    std::vector<Size> m_sizes{Size{1, 0}};
    std::vector<int> m_links{-1};
};

} // namespace

MarkedText MarkedText::Parse(std::string_view text)
{
    return Parser(text).Run();
}

MarkedText MarkedText::Literal(std::string_view text)
{
    MarkedText literal;
    for (const char32_t code : Text::ToCodePoints(text))
        literal.characters.push_back({code});
    return literal;
}

std::string MarkedText::PlainText() const
{
    std::u32string codes;
    for (const MarkedCharacter& character : characters) {
        // Sprites have no character to read, so they are left out; line breaks from tags stay in.
        if (character.sprite < 0)
            codes += character.code;
    }
    return Text::FromCodePoints(codes);
}

} // namespace Engine

#include "engine/base/Json.h"

#include "engine/base/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace Engine {

namespace {

constexpr size_t MAX_DEPTH = 200;

/// The parser quotes the bytes it stopped at, which may be anything: they are shown as escapes, so that the message
/// stays text.
std::string AsText(std::string_view message)
{
    std::string text;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F)
            text += fmt::format("\\x{:02X}", byte);
        else
            text += c;
    }
    return text;
}

/// Builds the value straight from the parser's events, so no second tree is made.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool start_array(size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override
    {
        m_open.back().members.emplace_back(std::move(name), Json());
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view text = error.what();
        throw FormatError(AsText(text.substr(text.find("] ") + 2)));
    }

private:
    struct Level {
        bool isObject;
        Json::Array items;
        Json::Members members;
    };

    bool Add(Json value)
    {
        if (m_open.empty())
            root = std::move(value);
        else if (m_open.back().isObject)
            m_open.back().members.back().second = std::move(value);
        else
            m_open.back().items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject)
    {
        if (m_open.size() == MAX_DEPTH)
            throw FormatError("nested more than {} deep", MAX_DEPTH);
        m_open.push_back({isObject});
        return true;
    }

    bool Close()
    {
        Level level = std::move(m_open.back());
        m_open.pop_back();
        return Add(level.isObject ? Json(std::move(level.members)) : Json(std::move(level.items)));
    }

    std::vector<Level> m_open;
};

} // namespace

/// Writes the text straight from the value, as the library's own dump would, without first making its tree.
struct JsonWriter {
    std::string& text;
    int indent;

    void Write(const Json& json, int depth)
    {
        std::visit([&](const auto& value) { Write(value, depth); }, json.m_value);
    }

    /// At least the length of the text that `Write` makes, so that a large text is made in one buffer instead of
    /// being copied each time it doubles.
    size_t Bound(const Json& json, int depth) const
    {
        return std::visit([&](const auto& value) { return Bound(value, depth); }, json.m_value);
    }
    static size_t Bound(std::monostate, int) { return 4; }
    static size_t Bound(bool, int) { return 5; }
    static size_t Bound(int64_t, int) { return 20; }
    static size_t Bound(uint64_t, int) { return 20; }
    static size_t Bound(double, int) { return 32; }
    static size_t Bound(const std::string& value, int)
    {
        // An escape takes at most six letters, and a byte that is not valid UTF-8 becomes the three of U+FFFD.
        size_t length = 2;
        for (const unsigned char letter : value)
            length += letter < 0x20 ? 6 : letter >= 0x80 ? 3 : letter == '"' || letter == '\\' ? 2 : 1;
        return length;
    }
    size_t Bound(const Json::Array& items, int depth) const
    {
        size_t length = Brackets(items.size(), depth);
        for (const Json& item : items)
            length += Bound(item, depth + 1);
        return length;
    }
    size_t Bound(const Json::Members& members, int depth) const
    {
        size_t length = Brackets(members.size(), depth) + members.size() * (indent >= 0 ? 2 : 1);
        for (const auto& [name, value] : members)
            length += Bound(name, depth + 1) + Bound(value, depth + 1);
        return length;
    }
    void Write(std::monostate, int) { text += "null"; }
    void Write(bool value, int) { text += value ? "true" : "false"; }
    void Write(int64_t value, int) { AppendDigits(value); }
    void Write(uint64_t value, int) { AppendDigits(value); }
    // Rare, and the library's shortest form is kept exactly.
    void Write(double value, int) { text += nlohmann::json(value).dump(); }

    void Write(const std::string& value, int)
    {
        // Plain text is copied as it stands; anything to escape or check as UTF-8 is left to the library.
        const bool isPlain = std::ranges::all_of(value, [](unsigned char letter) {
            return letter >= 0x20 && letter < 0x80 && letter != '"' && letter != '\\';
        });
        if (!isPlain) {
            text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return;
        }
        text += '"';
        text += value;
        text += '"';
    }

    void Write(const Json::Array& items, int depth)
    {
        Open('[', items.empty());
        for (size_t index = 0; index < items.size(); ++index) {
            Separate(index, depth + 1);
            Write(items[index], depth + 1);
        }
        Close(']', items.empty(), depth);
    }

    void Write(const Json::Members& members, int depth)
    {
        Open('{', members.empty());
        for (size_t index = 0; index < members.size(); ++index) {
            Separate(index, depth + 1);
            Write(members[index].first, depth + 1);
            text += indent >= 0 ? ": " : ":";
            Write(members[index].second, depth + 1);
        }
        Close('}', members.empty(), depth);
    }

private:
    /// The brackets, separators, line breaks and indentation of a container of `count` values.
    size_t Brackets(size_t count, int depth) const
    {
        if (indent < 0)
            return 2 + count;
        const auto width = static_cast<size_t>(indent);
        const auto level = static_cast<size_t>(depth);
        return 4 + count * (2 + width * (level + 1)) + width * level;
    }

    void AppendDigits(auto value)
    {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
        text.append(digits, end);
    }

    void Open(char bracket, bool isEmpty)
    {
        text += bracket;
        if (indent >= 0 && !isEmpty)
            text += '\n';
    }

    void Separate(size_t index, int depth)
    {
        if (index > 0)
            text += indent >= 0 ? ",\n" : ",";
        if (indent >= 0)
            text.append(static_cast<size_t>(indent) * depth, ' ');
    }

    void Close(char bracket, bool isEmpty, int depth)
    {
        if (indent >= 0 && !isEmpty) {
            text += '\n';
            text.append(static_cast<size_t>(indent) * depth, ' ');
        }
        text += bracket;
    }
};

// clang-format off
Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(int64_t value) : m_value(value) {}
Json::Json(double value) : m_value(value) {}
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Members members) : m_value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(m_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(m_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(m_value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(m_value); }
bool Json::operator==(const Json& other) const { return m_value == other.m_value; }
// clang-format on

Json::Json(uint64_t value)
{
    if (std::in_range<int64_t>(value))
        m_value = static_cast<int64_t>(value);
    else
        m_value = value;
}

Json Json::Parse(std::string_view text)
{
    Builder builder;
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const
{
    std::string text;
    JsonWriter writer{text, indent};
    text.reserve(writer.Bound(*this, 0));
    writer.Write(*this, 0);
    return text;
}

bool Json::IsNumber() const
{
    return std::holds_alternative<int64_t>(m_value) || std::holds_alternative<uint64_t>(m_value)
           || std::holds_alternative<double>(m_value);
}

template <class Kind>
const Kind& Json::As(std::string_view expected) const
{
    if (const auto* value = std::get_if<Kind>(&m_value))
        return *value;
    throw FormatError("expected {}, found {:.40}", expected, IsObject() ? "an object" : IsArray() ? "a list" : Dump());
}

// clang-format off
bool Json::AsBool() const { return As<bool>("true or false"); }
int64_t Json::AsInteger() const { return As<int64_t>("a whole number"); }
const std::string& Json::AsString() const { return As<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return As<Array>("a list"); }
const Json::Members& Json::AsObject() const { return As<Members>("an object"); }
// clang-format on

uint64_t Json::AsUnsigned() const
{
    const auto* small = std::get_if<int64_t>(&m_value);
    return small && *small >= 0 ? static_cast<uint64_t>(*small) : As<uint64_t>("a whole number of 0 or more");
}

double Json::AsNumber() const
{
    if (const auto* whole = std::get_if<int64_t>(&m_value))
        return static_cast<double>(*whole);
    if (const auto* large = std::get_if<uint64_t>(&m_value))
        return static_cast<double>(*large);
    return As<double>("a number");
}

const Json* Json::Find(std::string_view name) const
{
    if (!IsObject())
        return nullptr;
    const auto found = std::ranges::find(AsObject(), name, &Members::value_type::first);
    return found != AsObject().end() ? &found->second : nullptr;
}

const Json& Json::operator[](std::string_view name) const
{
    static const Json none;
    const Json* member = Find(name);
    return member ? *member : none;
}

Json& Json::Set(std::string_view name, Json value)
{
    if (IsNull())
        m_value = Members();
    if (const Json* member = Find(name))
        const_cast<Json&>(*member) = std::move(value);
    else
        const_cast<Members&>(AsObject()).emplace_back(name, std::move(value));
    return *this;
}

} // namespace Engine

#include "platform/social/web/WebAddress.h"

#include "engine/base/Encoding.h"
#include "engine/base/Text.h"
#include "platform/social/web/WebviewCommon.h"

#include <fmt/format.h>

#include <cmath>

namespace Veltrix::Platform::SocialWebview {

namespace Log = Internal::SocialWebviewLog;

namespace {

/// The parts of an address: what comes before its query, its query and its fragment (with its "#").
struct Split {
    std::string_view head;
    std::string_view query;
    std::string_view fragment;
};

Split SplitUri(std::string_view uri)
{
    Split split;
    const size_t hash = uri.find('#');
    if (hash != std::string_view::npos) {
        split.fragment = uri.substr(hash);
        uri = uri.substr(0, hash);
    }
    const size_t question = uri.find('?');
    split.head = uri.substr(0, question);
    if (question != std::string_view::npos)
        split.query = uri.substr(question + 1);
    return split;
}

/// The length of the scheme and its ":", or 0 when the text does not begin with one.
size_t SchemeLength(std::string_view uri)
{
    if (uri.empty() || !std::isalpha(static_cast<unsigned char>(uri[0])))
        return 0;
    for (size_t i = 1; i < uri.size(); ++i) {
        const auto character = static_cast<unsigned char>(uri[i]);
        if (character == ':')
            return i + 1;
        if (!std::isalnum(character) && character != '+' && character != '-' && character != '.')
            return 0;
    }
    return 0;
}

std::vector<std::pair<std::string, std::string>> QueryPairs(std::string_view query)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& part : Text::Split(query, '&', Text::EmptyParts::Remove)) {
        const size_t equals = part.find('=');
        std::string name = Encoding::UnescapeForm(std::string_view(part).substr(0, equals));
        std::string value = equals == std::string::npos
                                ? std::string()
                                : Encoding::UnescapeForm(std::string_view(part).substr(equals + 1));
        pairs.emplace_back(std::move(name), std::move(value));
    }
    return pairs;
}

} // namespace

std::optional<WebViewMessage> WebViewMessage::Parse(std::string_view url)
{
    const size_t schemeLength = SchemeLength(url);
    if (schemeLength == 0)
        return std::nullopt;
    WebViewMessage message;
    message.Scheme = Text::ToLower(url.substr(0, schemeLength - 1));
    const Split split = SplitUri(url.substr(schemeLength));
    std::string_view path = split.head;
    if (path.starts_with("//"))
        path.remove_prefix(2);
    message.Path = Encoding::UnescapeUrl(path);
    for (const std::string& part : Text::Split(split.query, '&', Text::EmptyParts::Remove)) {
        const size_t equals = part.find('=');
        std::string name = Encoding::UnescapeUrl(std::string_view(part).substr(0, equals));
        std::string value = equals == std::string::npos
                                ? std::string()
                                : Encoding::UnescapeUrl(std::string_view(part).substr(equals + 1));
        message.Args.emplace_back(std::move(name), std::move(value));
    }
    return message;
}

const std::string* WebViewMessage::Argument(std::string_view name) const
{
    for (const auto& [key, value] : Args) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

namespace Internal {

std::string UriUtil::AddParameterToUnescapedUriString(std::string_view uri, std::string_view name,
                                                      std::string_view value)
{
    const Split split = SplitUri(uri);
    std::vector<std::pair<std::string, std::string>> pairs = QueryPairs(split.query);
    bool isSet = false;
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->first != name) {
            ++it;
        } else if (!isSet) {
            it->second = std::string(value);
            isSet = true;
            ++it;
        } else {
            it = pairs.erase(it);
        }
    }
    if (!isSet)
        pairs.emplace_back(std::string(name), std::string(value));
    std::string result(split.head);
    for (size_t i = 0; i < pairs.size(); ++i) {
        result += i == 0 ? '?' : '&';
        result += Encoding::EscapeForm(pairs[i].first) + "=" + Encoding::EscapeForm(pairs[i].second);
    }
    return result + std::string(split.fragment);
}

std::string UriUtil::WithoutQuery(std::string_view uri)
{
    return std::string(SplitUri(uri).head);
}

std::string UriUtil::OriginOf(std::string_view uri)
{
    const size_t schemeLength = SchemeLength(uri);
    if (schemeLength == 0 || uri.substr(schemeLength).substr(0, 2) != "//")
        return {};
    std::string_view authority = uri.substr(schemeLength + 2);
    authority = authority.substr(0, authority.find_first_of("/?#\\"));
    // What comes before an "@" names a user, not the host.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    if (authority.empty())
        return {};
    return Text::ToLower(uri.substr(0, schemeLength)) + "//" + Text::ToLower(authority);
}

std::string UriUtil::EscapeUriString(std::string_view text)
{
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || std::string_view("-._~:,=/").find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

bool JsPromiseUtil::IsValidPromiseId(std::string_view promiseId)
{
    static constexpr std::string_view PREFIX = "tollak-async-interop-";
    static constexpr size_t GROUPS[] = {8, 4, 4, 4, 12};
    const auto isValid = [&] {
        if (!promiseId.starts_with(PREFIX))
            return false;
        std::string_view rest = promiseId.substr(PREFIX.size());
        for (size_t group = 0; group < std::size(GROUPS); ++group) {
            if (group > 0) {
                if (rest.empty() || rest[0] != '-')
                    return false;
                rest.remove_prefix(1);
            }
            if (rest.size() < GROUPS[group])
                return false;
            for (size_t i = 0; i < GROUPS[group]; ++i) {
                if (!std::isdigit(static_cast<unsigned char>(rest[i])) && (rest[i] < 'a' || rest[i] > 'f'))
                    return false;
            }
            rest.remove_prefix(GROUPS[group]);
        }
        return rest.empty();
    };
    if (isValid())
        return true;
    Log::Error("Invalid Promise ID");
    return false;
}

std::optional<std::string> JsPromiseUtil::TryToGetPromiseIdFromMsg(const WebViewMessage& message)
{
    const std::string* promiseId = message.Argument(PromiseIdKey);
    if (!promiseId) {
        Log::Error("Pagebridge msg does not contain promise ID key");
        return std::nullopt;
    }
    if (!IsValidPromiseId(*promiseId))
        return std::nullopt;
    Log::Verbose("Pagebridge msg contains promise ID key {0}", *promiseId);
    return *promiseId;
}

std::string JsScript::Quote(std::string_view text)
{
    std::string quoted = "'";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        switch (byte) {
        case '\\':
            quoted += "\\\\";
            break;
        case '\'':
            quoted += "\\'";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            quoted += "\\n";
            break;
        default:
            // Control characters, and the two line separators that also end a script line (E2 80 A8 and A9).
            if (byte < 0x20 || byte == 0x7F) {
                quoted += fmt::format("\\u{:04x}", byte);
            } else if (byte == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80
                       && (static_cast<unsigned char>(text[i + 2]) == 0xA8
                           || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
                quoted += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                i += 2;
            } else {
                quoted += text[i];
            }
        }
    }
    return quoted + "'";
}

std::string JsScript::Number(double value)
{
    if (!std::isfinite(value))
        return "0";
    return fmt::format("{:.7f}", value);
}

} // namespace Internal
} // namespace Veltrix::Platform::SocialWebview

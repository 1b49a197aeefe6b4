#pragma once

#include "platform/social/web/SocialWebView.h"

#include <string>
#include <string_view>

// Page addresses, the promise ids of the page bridge and the text of the scripts evaluated in the page.

namespace Veltrix::Platform::SocialWebview::Internal {

namespace UriUtil {
/// Sets one query parameter, replacing every value of that name; a new name goes last. Values are form-encoded.
std::string AddParameterToUnescapedUriString(std::string_view uri, std::string_view name, std::string_view value);
/// The address without its query and fragment, for the log: they may carry the token, a position or a push token.
std::string WithoutQuery(std::string_view uri);
/// "scheme://host[:port]" in lower case; empty for text that is no absolute address with a host.
std::string OriginOf(std::string_view uri);
/// Escapes a text as a part of an address: all but letters, digits, "-._~" and ":,=/" is percent-encoded.
std::string EscapeUriString(std::string_view text);
} // namespace UriUtil

namespace JsPromiseUtil {
inline constexpr std::string_view PromiseIdKey = "promiseId";
inline constexpr std::string_view PromiseRegexPattern =
    R"(^tollak\-async\-interop\-\b[0-9a-f]{8}\b-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-\b[0-9a-f]{12}\b$)";

/// Whether the id is "tollak-async-interop-" and a lower-case UUID, exactly; logs "Invalid Promise ID" if not.
bool IsValidPromiseId(std::string_view promiseId);
/// The message's valid promise id, or none after an error line.
std::optional<std::string> TryToGetPromiseIdFromMsg(const WebViewMessage& message);
} // namespace JsPromiseUtil

namespace JsScript {
/// A single-quoted script literal of the text: backslash, quote and line breaks escaped, control characters as
/// \u escapes, so no text can end the literal.
std::string Quote(std::string_view text);
/// Decimal notation with a point, whatever the culture.
std::string Number(double value);
} // namespace JsScript

} // namespace Veltrix::Platform::SocialWebview::Internal

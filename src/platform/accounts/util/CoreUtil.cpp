#include "platform/accounts/util/CoreUtil.h"

#include "engine/base/Encoding.h"

namespace Veltrix::Platform::Auth::CoreUtil {

Bytes Base64UrlDecode(std::string_view text)
{
    std::string standard = Text::Replace(Text::Replace(text, "-", "+"), "_", "/");
    standard.append((4 - text.size() % 4) % 4, '=');
    auto bytes = Encoding::FromBase64(standard);
    if (text.size() % 4 == 1 || !bytes)
        throw FormatError("Illegal base64url string.");
    return std::move(*bytes);
}

UrlParamsBuilder& UrlParamsBuilder::AddParameter(std::string_view key, std::string_view value)
{
    m_url += fmt::format("{}{}={}", std::exchange(m_isFirstParam, false) ? '?' : '&', key, value);
    return *this;
}

} // namespace Veltrix::Platform::Auth::CoreUtil

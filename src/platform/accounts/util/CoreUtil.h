#pragma once

#include "engine/base/Bytes.h"
#include "engine/base/Text.h"

namespace Veltrix::Platform::Auth::CoreUtil {

using Text::Join;

/// Throws FormatError.
Bytes Base64UrlDecode(std::string_view text);

/// Appends query parameters to an address, escaping nothing.
class UrlParamsBuilder {
public:
    explicit UrlParamsBuilder(std::string baseUrl)
        : m_url(std::move(baseUrl))
    {
    }

    UrlParamsBuilder& AddParameter(std::string_view key, std::string_view value);
    const std::string& ToString() const { return m_url; }

private:
    std::string m_url;
    bool m_isFirstParam = true;
};

} // namespace Veltrix::Platform::Auth::CoreUtil

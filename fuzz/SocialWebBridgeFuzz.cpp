/*
 * Runs one input through the web view's text handling: message parsing, script quoting, address
 * editing and the JSON answers. Results with a checkable shape abort the run when they break it,
 * while the last four calls only have to return. Nothing is caught, so an exception from any step
 * ends the run too.
 */
#include "engine/base/Bytes.h"
#include "platform/social/web/NativeRequests.h"
#include "platform/social/web/WebAddress.h"
#include "platform/social/web/WebClientSettings.h"

#include <cstdlib>

using namespace Engine;
using namespace Veltrix::Platform::SocialWebview;
using namespace Veltrix::Platform::SocialWebview::Internal;

namespace {

/// A script literal must end only at its last quote, and hold no raw line break.
void CheckQuoted(std::string_view text)
{
    const std::string quoted = JsScript::Quote(text);
    if (quoted.size() < 2 || quoted.front() != '\'' || quoted.back() != '\'')
        std::abort();
    // Walks only what lies between the outer quotes, so a bare quote found here would end the
    // literal early.
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        const char character = quoted[i];
        if (character == '\\') {
            ++i; // what it escapes
            // An escape that reaches the last character has swallowed the closing quote: for the
            // three characters '\' the index moves from 1 to 2, and 2 + 1 equals the size.
            if (i + 1 >= quoted.size())
                std::abort();
            continue;
        }
        if (character == '\'' || character == '\n' || character == '\r')
            std::abort();
    }
}

} // namespace

// The page's bridge messages, the backend's and the phone's JSON answers, and the texts put into scripts and
// addresses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(AsText({data, size}));
    if (const auto message = WebViewMessage::Parse(text)) {
        if (const std::string* promiseId = message->Argument(JsPromiseUtil::PromiseIdKey)) {
            if (JsPromiseUtil::IsValidPromiseId(*promiseId) && promiseId->size() != 57)
                std::abort();
        }
        for (const auto& [name, value] : message->Args)
            CheckQuoted(value);
    }
    CheckQuoted(text);

    // The input goes in raw after the question mark, so it may bring its own &, # or t=; the added
    // parameter must still be found.
    const std::string added = UriUtil::AddParameterToUnescapedUriString("https://app.test/r?" + text, "t", text);
    const auto reread = WebViewMessage::Parse(added);
    if (!reread || !reread->Argument("t"))
        std::abort();
    if (UriUtil::WithoutQuery(text).find_first_of("?#") != std::string::npos)
        std::abort();
    UriUtil::OriginOf(text);
    if (UriUtil::EscapeUriString(text).find_first_of("\"{} &#?") != std::string::npos)
        std::abort();

    ClientSettingsService::ParseGetClientSettingsResponse(text);
    JsonUtil::ParseJsonLogException(text, TokenSignInResponse());
    JsonUtil::ParseJsonLogException(text, Android::PermissionStatusResponse());
    Android::ParsePermissionStatus(text);
    return 0;
}

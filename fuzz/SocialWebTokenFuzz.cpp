#include "engine/base/Encoding.h"
#include "platform/social/web/WebToken.h"

#include <cstdlib>

using namespace Engine;
using namespace Veltrix::Platform::SocialWebview::Internal;

// Web tokens come from the game server, and their pieces are base64url text: a token is read or left empty, and an
// encoded piece always reads back as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(AsText({data, size}));
    const std::string encoded = Encoding::ToBase64Url(AsBytes(text));
    for (const std::string& token : {text, "e30." + encoded + ".sig", encoded + "." + encoded + "." + encoded}) {
        const JwtContent content = JwtUtil::ParseJwtToken(token);
        if (content.RawToken != token)
            std::abort();
    }
    const std::optional<std::string> decoded = Base64Util::Decode(encoded);
    if (!decoded || *decoded != text)
        std::abort();
    Base64Util::DecodeBytes(text);
    return 0;
}

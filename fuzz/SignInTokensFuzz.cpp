/*
 * Hands one input to the readers of sign-in tokens, replies, cached credentials and encrypted
 * text; only decryption may answer with a FormatError, since no other call stands inside a try.
 */
#include "engine/base/Encoding.h"
#include "platform/accounts/auth/TextEncryption.h"
#include "platform/accounts/kids/SuperAwesomeAuthSource.h"
#include "platform/accounts/kids/SuperAwesomeUtil.h"
#include "platform/accounts/signin/AppleAuthSource.h"

using namespace Engine;
using namespace Veltrix::Platform::Auth;

// Tokens come from SDKs and services, and the cache's entries from the disk.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(AsText({data, size}));
    // The second form wraps the input as the middle of three dot-separated pieces, so its bytes
    // arrive as well-formed base64url claims.
    for (const std::string& token : {text, "x." + Encoding::ToBase64Url(AsBytes(text))}) {
        ParsedGoogleIdToken::FromJWT(token);
        ParsedAppleIdToken::FromJWT(token);
        SuperAwesomeParsedToken::FromJWT(token);
    }
    AppleAuthSource::IdTokenOf(text);
    SuperAwesomeAuthSource::Credentials::FromJson(text).ToJson();
    try {
        TextEncryption::DecryptText(text, Bytes(32), Bytes(16));
    } catch (const FormatError&) {
    }
    return 0;
}

#pragma once

#include <string_view>

/// The host settings that sign-in reads.
namespace Veltrix::Platform::Auth::AuthSettings {

/// The credential cache's AES key (32 bytes) and initialisation vector (16 bytes), in hexadecimal.
inline constexpr std::string_view CACHE_KEY = "auth.cache.key";
inline constexpr std::string_view CACHE_VECTOR = "auth.cache.vector";

/// Base address of Google's OAuth service; for development mode only.
inline constexpr std::string_view GOOGLE_OAUTH_URL = "auth.google.oauthUrl";

inline constexpr std::string_view APPLE_AUTHORIZE_URL = "auth.apple.authorizeUrl";
inline constexpr std::string_view APPLE_REDIRECT_BASE_URL = "auth.apple.redirectBaseUrl";

inline constexpr std::string_view KIDS_API_URL = "auth.kids.apiUrl";
inline constexpr std::string_view KIDS_REDIRECT_BASE_URL = "auth.kids.redirectBaseUrl";
/// The Basic credential, in Base64, of the client that may activate accounts.
inline constexpr std::string_view KIDS_SECOND_CLIENT_CREDENTIAL = "auth.kids.secondClientCredential";

} // namespace Veltrix::Platform::Auth::AuthSettings

#include "platform/accounts/auth/CredentialCache.h"

#include "engine/base/Log.h"
#include "engine/ports/Preferences.h"
#include "platform/accounts/auth/TextEncryption.h"
#include "platform/accounts/util/LogApi.h"

namespace Veltrix::Platform::Auth {

std::string CredentialCache::Read(std::string_view key)
{
    const std::string stored = Preferences::GetString(key);
    try {
        return stored.empty() ? "" : TextEncryption::DecryptText(stored);
    } catch (const Error& error) {
        LogApi::Warn("Ignoring the cached entry {0}: {1}", key, error.what());
        return "";
    }
}

void CredentialCache::Write(std::string_view key, std::string_view text)
{
    Guarded([&] { Preferences::SetString(key, TextEncryption::EncryptText(text)); });
    Preferences::Save();
}

void CredentialCache::Clear(std::string_view key)
{
    Preferences::SetString(key, "");
    Preferences::Save();
}

void CredentialCache::Delete(std::string_view key)
{
    Preferences::DeleteKey(key);
    Preferences::Save();
}

void CredentialCache::SetFlag(std::string_view key)
{
    PrefsHelper::SetBool(key, true);
    Preferences::Save();
}

bool PrefsHelper::GetBool(std::string_view key, bool defaultValue)
{
    return Preferences::GetInt(key, defaultValue) != 0;
}

void PrefsHelper::SetBool(std::string_view key, bool value)
{
    Preferences::SetInt(key, value);
}

} // namespace Veltrix::Platform::Auth

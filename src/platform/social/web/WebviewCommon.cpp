/*
 * Maps a page's console methods to platform log levels, reads the device's language and country,
 * and switches the cover over the game's input. The three parts share no state.
 */
#include "platform/social/web/WebviewCommon.h"

#include "engine/ports/SystemInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Veltrix::Platform::SocialWebview::Internal {

using Debugging::LogLevel;

LogLevel LogUtil::ToPlatformLogLevel(std::string_view jsLogMethod)
{
    static constexpr std::pair<std::string_view, LogLevel> LEVELS[] = {
        {"error", LogLevel::Error},   {"warn", LogLevel::Warning}, {"info", LogLevel::Info},
        {"debug", LogLevel::Verbose}, {"log", LogLevel::Verbose},  {"trace", LogLevel::Trace},
    };
    // The match is exact and case-sensitive: "warn" gives Warning, but "WARN" falls through to the
    // error line and Off.
    for (const auto& [method, level] : LEVELS) {
        if (method == jsLogMethod)
            return level;
    }
    SocialWebviewLog::Error("Unrecognized log level from JS {0}", jsLogMethod);
    return LogLevel::Off;
}

SystemLanguage LocaleService::Language() const
{
    return CrossGameSocial::Internal::SystemLanguageUtil::LanguageOfCode(SystemInfo::Current().language);
}

std::string LocaleService::CountryCode() const
{
    return m_deviceManager ? m_deviceManager->CountryCode() : "US";
}

void InputEventService::Describe(TypeBuilder<InputEventService>& type)
{
    type.Field<&InputEventService::m_inputBlocker>("_inputBlocker", Optional);
}

void InputEventService::EnableInputEvents(bool enable)
{
    // The flag is inverted: enabling input deactivates the cover. The field is optional, so
    // without a cover the call does nothing.
    if (m_inputBlocker)
        m_inputBlocker->SetActive(!enable);
}

} // namespace Veltrix::Platform::SocialWebview::Internal

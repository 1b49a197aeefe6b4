/*
 * Converts between the social server's values and what the client shows or sends: times, web
 * addresses, text and protocol enums. No state is kept between calls apart from two calendar
 * limits computed once. The time functions share one path: a Unix stamp goes through
 * TimestampToDateTime, which adds no offset, and callers that need the device's day or clock add
 * the UTC offset themselves. The enum functions answer a value without a counterpart with UNSET
 * instead of failing.
 */
#include "platform/social/core/SocialUtil.h"

#include "engine/base/Text.h"
#include "engine/ports/SystemInfo.h"
#include "engine/runtime/Time.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialV2.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;

int64_t TimeUtil::GetMsSinceEpoch()
{
    return Time::UtcNow().ToUnixMilliseconds();
}

std::string TimeUtil::MsToCulturalString(int64_t timeMs, std::string_view format, std::string_view cultureName)
{
    // Only the exact pattern "t" is swapped: "zh-TW" with "t" is written as "tt h:mm", while
    // "zh-TW" with "d" keeps "d".
    const std::string_view pattern = cultureName.starts_with("zh-") && format == "t" ? "tt h:mm" : format;
    const DateTime local = TimeFormatUtil::TimestampToDateTime(timeMs) + Time::UtcOffset();
    return local.ToString(pattern, cultureName);
}

DateTime TimeFormatUtil::TimestampToDateTime(int64_t timestampMs)
{
    // The social server's number is held a day inside the calendar, so that one beyond it, read in any zone, still
    // gives a date.
    static const int64_t earliest = DateTime::Min().AddDays(1).ToUnixMilliseconds();
    static const int64_t latest = DateTime::Max().AddDays(-1).ToUnixMilliseconds();
    return DateTime::FromUnixMilliseconds(std::clamp(timestampMs, earliest, latest));
}

int TimeFormatUtil::DaysAgo(int64_t timestampMs)
{
    // Both days are local: a UTC day against the local today is a day off for players far from Greenwich.
    const DateTime day = (TimestampToDateTime(timestampMs) + Time::UtcOffset()).Date();
    // Dates are compared, not elapsed hours: an instant at 23:50 yesterday is already 1 day ago at
    // 00:10 today, after 20 minutes.
    return (Time::LocalNow().Date() - day).Days();
}

const char* TimeFormatUtil::KeyForDaysAgo(int daysAgo)
{
    // Negative counts, which DaysAgo gives for days to come, read as today along with 0; 2 and
    // above share one key.
    return daysAgo < 1 ? TODAY : daysAgo == 1 ? YESTERDAY : TWO_PLUS_AGO;
}

std::string WebHelper::GetSafeUrl(std::string_view urlBase)
{
    // Schemes are case-insensitive: "HTTPS://x" already has one, and must not become "http://HTTPS://x".
    for (const std::string_view prefix : {"http://", "https://"}) {
        if (urlBase.size() >= prefix.size() && Text::EqualsIgnoreCase(urlBase.substr(0, prefix.size()), prefix))
            return std::string(urlBase);
    }
    return "http://" + std::string(urlBase);
}

void WebHelper::SafeOpenUrl(std::string_view url)
{
    Application::OpenUrl(GetSafeUrl(url));
}

std::string StringExt::FilterOutEmojis(std::string_view input)
{
    constexpr char16_t ZERO_WIDTH_JOINER = 0x200D;
    constexpr char16_t VARIATION_SELECTOR_16 = 0xFE0F;
    // In UTF-16 a character above U+FFFF is two surrogate units, so dropping units one at a time
    // still removes it whole.
    const std::u16string units = Text::ToUtf16(input);
    std::u16string kept;
    bool afterJoiner = false;
    for (const char16_t unit : units) {
        const bool isJoiner = unit == ZERO_WIDTH_JOINER;
        const bool isSurrogate = unit >= 0xD800 && unit <= 0xDFFF;
        // Take "a", a man (two surrogates), a joiner, U+2640, the selector and "b". U+2640 is no
        // surrogate and goes only because it follows the joiner; the result is "ab".
        if (!isJoiner && !afterJoiner && unit != VARIATION_SELECTOR_16 && !isSurrogate)
            kept.push_back(unit);
        // Updated after the test, so that the flag covers just the one unit behind a joiner.
        afterJoiner = isJoiner;
    }
    return Text::FromUtf16(kept);
}

Protos::UpdateIncomingGameInviteRequest::Types::NewStatus InviteStatusExt::ToNewStatus(InviteStatus status)
{
    using NewStatus = Protos::UpdateIncomingGameInviteRequest::Types::NewStatus;
    switch (status) {
    case InviteStatus::NEW:
        Log::Error("Should never write NEW to the server. Writing SEEN to server.");
        return NewStatus::SEEN;
    case InviteStatus::SEEN:
        return NewStatus::SEEN;
    case InviteStatus::READ:
        return NewStatus::READ;
    default:
        return NewStatus::UNSET;
    }
}

bool InviteStatusExt::IsSeen(InviteStatus status)
{
    return status == InviteStatus::SEEN || status == InviteStatus::READ;
}

InviteStatus
InviteStatusExt::ToInviteStatus(Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status status)
{
    using Status = Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status;
    // A server status other than NEW and SEEN becomes UNSET, which IsSeen then counts as not seen.
    return status == Status::NEW    ? InviteStatus::NEW
           : status == Status::SEEN ? InviteStatus::SEEN
                                    : InviteStatus::UNSET;
}

Protos::SocialSettings::Types::TutorialType OnboardingTypeExt::ToTutorialType(OnboardingType type)
{
    // The number is carried over unchanged, so both enums must agree on 1 to 5; 0 or 6 gives
    // UNSET.
    const auto number = int32_t(type);
    return number >= 1 && number <= 5 ? Protos::SocialSettings::Types::TutorialType(number)
                                      : Protos::SocialSettings::Types::TutorialType::UNSET;
}

} // namespace Veltrix::Platform::CrossGameSocial

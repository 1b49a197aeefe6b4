#pragma once

#include "engine/base/DateTime.h"
#include "foundation/logging/Log.h"
#include "platform/social/core/SocialEnums.h"
#include "protocol/platform/PlatformSocialFwd.h"
#include "protocol/platform/SocialV2Fwd.h"

#include <string>
#include <vector>

/// Small helpers of the cross-game social module.
namespace Veltrix::Platform::CrossGameSocial {

namespace TimeUtil {
/// Now, in Unix milliseconds.
int64_t GetMsSinceEpoch();
/// The instant in the device's local time, in a date-time pattern of the culture. A Chinese culture's short time
/// puts its day period first.
std::string MsToCulturalString(int64_t timeMs, std::string_view format, std::string_view cultureName);
} // namespace TimeUtil

namespace TimeFormatUtil {
constexpr const char* TODAY = "last_played_today";
constexpr const char* YESTERDAY = "last_played_yesterday";
constexpr const char* TWO_PLUS_AGO = "last_played_two_plus_days_ago";

/// The Unix instant as a date-time of no zone.
DateTime TimestampToDateTime(int64_t timestampMs);
/// Whole local calendar days from the instant's day to today; negative for a day to come.
int DaysAgo(int64_t timestampMs);
const char* KeyForDaysAgo(int daysAgo);
} // namespace TimeFormatUtil

namespace WebHelper {
/// The address with "http://" in front unless it has an http or https scheme already.
std::string GetSafeUrl(std::string_view urlBase);
/// Opens GetSafeUrl(url) in the device's browser.
void SafeOpenUrl(std::string_view url);
} // namespace WebHelper

namespace StringExt {
/// Drops zero-width joiners and what each joins, the emoji variation selector and every surrogate, so the text
/// keeps no emoji.
std::string FilterOutEmojis(std::string_view input);
} // namespace StringExt

namespace ListExt {
/// Consecutive slices of chunkSize; the last holds the rest. A size below 1 is asserted and gives one slice.
template <class T>
std::vector<std::vector<T>> SplitList(const std::vector<T>& toSplit, int chunkSize)
{
    Debugging::Assert::That(chunkSize > 0, "Make sure that chunk size is larger than 0");
    const size_t size = chunkSize > 0 ? size_t(chunkSize) : std::max<size_t>(toSplit.size(), 1);
    std::vector<std::vector<T>> chunks;
    for (size_t start = 0; start < toSplit.size(); start += size)
        chunks.emplace_back(toSplit.begin() + ptrdiff_t(start),
                            toSplit.begin() + ptrdiff_t(std::min(start + size, toSplit.size())));
    return chunks;
}
} // namespace ListExt

namespace InviteStatusExt {
/// NEW is never written: it is logged and sent as SEEN.
Protos::UpdateIncomingGameInviteRequest_NewStatus ToNewStatus(InviteStatus status);
bool IsSeen(InviteStatus status);
InviteStatus ToInviteStatus(Protos::GetIncomingGameInvitesResponse_IncomingGameInvite_Status status);
} // namespace InviteStatusExt

namespace OnboardingTypeExt {
Protos::SocialSettings_TutorialType ToTutorialType(OnboardingType type);
} // namespace OnboardingTypeExt

} // namespace Veltrix::Platform::CrossGameSocial

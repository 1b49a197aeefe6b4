/*
 * Builds the profile and login models from server messages and answers questions about them. The
 * constructor reduces the entries to one per app key, and every later query relies on that reduced
 * list. Zero times and empty codenames are read as hidden or unknown values.
 */
#include "platform/social/core/PlayerProfileDetails.h"

#include "protocol/platform/AccountRpcClient.h"

#include <set>

namespace Veltrix::Platform::CrossGameSocial {

namespace {

// Keeps the input order. Entries with the keys "a", "", "a", "b" come out as the first "a" and
// then "b".
std::vector<PlayerProfileDetails::Entry>
FilteredPlayerProfileDetails(const std::vector<PlayerProfileDetails::Entry>& entries)
{
    std::vector<PlayerProfileDetails::Entry> kept;
    std::set<std::string, std::less<>> taken;
    for (const auto& entry : entries) {
        // The empty check comes first, so an empty key never enters the set. The second part of
        // the insert result is false for a key already taken.
        if (!entry.AppKey.empty() && taken.insert(entry.AppKey).second)
            kept.push_back(entry);
    }
    return kept;
}

} // namespace

PlayerProfileDetails::PlayerProfileDetails(Protos::ProfileDetailsProto profileDetailsProto,
                                           const std::vector<Entry>& playerProfileDetails)
    : m_profileDetails(std::move(profileDetailsProto))
    , m_playerProfileDetails(FilteredPlayerProfileDetails(playerProfileDetails))
{
}

std::string PlayerProfileDetails::Name() const
{
    // Keys are unique here, so there is at most one match. An empty ProfileNameAppKey matches
    // nothing, because entries without a key were dropped, and the profile name is used.
    const auto found = std::ranges::find(m_playerProfileDetails, m_profileDetails.ProfileNameAppKey, &Entry::AppKey);
    return found != m_playerProfileDetails.end() && !found->Codename.empty() ? found->Codename
                                                                             : m_profileDetails.ProfileName;
}

int64_t PlayerProfileDetails::YearJoinedMs() const
{
    // Zero means nothing found yet. With sign-ups of 0, 500 and 300, the 0 is skipped, 500 is
    // taken and then 300 replaces it.
    int64_t earliest = 0;
    for (const Entry& entry : m_playerProfileDetails) {
        if (entry.SignedUpTimestampMs > 0 && (earliest == 0 || entry.SignedUpTimestampMs < earliest))
            earliest = entry.SignedUpTimestampMs;
    }
    return earliest;
}

double PlayerProfileDetails::DistanceWalked() const
{
    // Takes the maximum, not the sum: walks of 3 and 5 km give 5. With no entries it stays 0.
    double longest = 0;
    for (const Entry& entry : m_playerProfileDetails)
        longest = std::max(longest, entry.PlayerTotalWalkKm);
    return longest;
}

std::vector<AppPlayerDetails> PlayerProfileDetails::AppPlayerDetailsList() const
{
    // The iterator pair converts each entry to an AppPlayerDetails, in the stored order.
    return {m_playerProfileDetails.begin(), m_playerProfileDetails.end()};
}

bool PlayerProfileDetails::IsLastPlayedDisabled() const
{
    // One entry with a zero time is enough. A profile without entries gives false.
    return std::ranges::any_of(m_playerProfileDetails,
                               [](const Entry& entry) { return entry.LastPlayedTimestampMs == 0; });
}

bool PlayerProfileDetails::IsShowCodeNamesDisabled() const
{
    return std::ranges::any_of(m_playerProfileDetails, [](const Entry& entry) { return entry.Codename.empty(); });
}

PlayerLoginDetails::PlayerLoginDetails(const std::vector<Protos::LoginDetail>& providerLoginDetails)
{
    for (const Protos::LoginDetail& detail : providerLoginDetails)
        m_providerLoginDetails.emplace_back(detail.AuthProviderId, detail.Email);
}

} // namespace Veltrix::Platform::CrossGameSocial

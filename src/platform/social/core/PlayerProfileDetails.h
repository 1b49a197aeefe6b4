#pragma once

#include "platform/social/core/AppInfo.h"
#include "protocol/platform/AccountRpcClientFwd.h"
#include "protocol/platform/SocialV2.h"

#include <string>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// A cross-game profile: its profile part, and one entry per game, the first entry of each game kept.
class PlayerProfileDetails {
public:
    using Entry = Protos::GetProfileResponse::Types::PlayerProfileDetailsProto;

    PlayerProfileDetails() = default;
    PlayerProfileDetails(Protos::ProfileDetailsProto profileDetailsProto,
                         const std::vector<Entry>& playerProfileDetails);

    /// The codename in the game that names the profile, unless hidden; else the profile name.
    std::string Name() const;
    const std::string& AppOfName() const { return m_profileDetails.ProfileNameAppKey; }
    /// What the viewing player calls this friend; empty when nothing.
    const std::string& Nickname() const { return m_profileDetails.Nickname; }
    /// The earliest sign-up, in Unix ms; 0 when none is known.
    int64_t YearJoinedMs() const;
    /// The longest walk of any game, in km.
    double DistanceWalked() const;
    std::vector<AppPlayerDetails> AppPlayerDetailsList() const;
    /// The player hides the last-played time in some game.
    bool IsLastPlayedDisabled() const;
    /// The player hides codenames in some game.
    bool IsShowCodeNamesDisabled() const;

    bool operator==(const PlayerProfileDetails&) const = default;

private:
    Protos::ProfileDetailsProto m_profileDetails;
    std::vector<Entry> m_playerProfileDetails;
};

/// One login linked to the account.
class ProviderLoginDetail {
public:
    ProviderLoginDetail(std::string providerId, std::string email)
        : m_providerId(std::move(providerId))
        , m_email(std::move(email))
    {
    }

    const std::string& ProviderId() const { return m_providerId; }
    const std::string& Email() const { return m_email; }

    bool operator==(const ProviderLoginDetail&) const = default;

private:
    std::string m_providerId;
    std::string m_email;
};

/// The logins linked to the account, in the server's order.
class PlayerLoginDetails {
public:
    PlayerLoginDetails() = default;
    explicit PlayerLoginDetails(const std::vector<Protos::LoginDetail>& providerLoginDetails);

    const std::vector<ProviderLoginDetail>& ProviderLoginDetails() const { return m_providerLoginDetails; }

    bool operator==(const PlayerLoginDetails&) const = default;

private:
    std::vector<ProviderLoginDetail> m_providerLoginDetails;
};

} // namespace Veltrix::Platform::CrossGameSocial

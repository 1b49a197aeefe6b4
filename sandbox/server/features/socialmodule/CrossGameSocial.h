#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialClientSettings.h"
#include "protocol/platform/SocialV2.h"

#include <string>
#include <vector>

// The cross-game social back end: profiles, nicknames, friends' status, game invitations, consents, the onboarding
// the player has seen, and the logins linked to an account.

namespace Sandbox {

/// The app key of this game in the family's catalogue.
inline constexpr const char* CALLING_APP_KEY = "cv";

/// One login linked to an account.
struct LinkedLogin {
    static void Describe(TypeBuilder<LinkedLogin>& type);

    std::string provider;
    std::string subject;
    std::string email;
};

/// Invitations received to one game.
struct ReceivedGameInvite {
    static void Describe(TypeBuilder<ReceivedGameInvite>& type);

    std::vector<std::string> senders; ///< Their profile names.
    Veltrix::Platform::Protos::GetIncomingGameInvitesResponse::Types::IncomingGameInvite::Types::Status status{};
};

/// Kept as `account.Get<CrossGameSocialState>()`.
struct CrossGameSocialState {
    static void Describe(TypeBuilder<CrossGameSocialState>& type);

    std::string profileNameAppKey = CALLING_APP_KEY;
    OrderedMap<std::string, std::string> nicknames;                ///< By friend id.
    OrderedMap<std::string, std::vector<std::string>> sentInvites; ///< App keys, by friend id.
    OrderedMap<std::string, std::vector<std::string>> dismissedInvites;
    OrderedMap<std::string, ReceivedGameInvite> receivedInvites; ///< By app key.
    Veltrix::Platform::Protos::AccountSettingsProto accountSettings;
    Veltrix::Platform::Protos::PlayerSettingsProto playerSettings;
    std::vector<LinkedLogin> links; ///< Besides the login the account was made with.
    /// The player's entries in the family's other games, after this game's own.
    std::vector<Veltrix::Platform::Protos::GetProfileResponse::Types::PlayerProfileDetailsProto> otherGames;
    int nicknameChanges = 0;
};

/// What the back end tells every client: `server.State<CrossGameSocialFlags>()->features`.
struct CrossGameSocialFlags {
    Veltrix::Platform::Protos::SocialClientFeatures features;
    Veltrix::Platform::Protos::SocialClientGlobalSettings settings;
};

} // namespace Sandbox

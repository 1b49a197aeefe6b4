/*
 * Holds nine notification switches on the game's side, with From and ToRaw as the two directions
 * of conversion. The message type is only declared ahead here, so a caller of either needs its
 * full definition.
 */
#pragma once

#include "protocol/Protos.h"

namespace Corvane::SharedProtos::PlayerPreferences {
struct PlayerPreferencesProto;
}

namespace Tavro {

/// The notifications that the player wants.
struct PlayerPreferences {
    using Proto = Protos::PlayerPreferences::PlayerPreferencesProto;

    static PlayerPreferences From(const Proto& proto);
    Proto ToRaw() const;

    bool operator==(const PlayerPreferences&) const = default;

    // Everything starts switched off, so a default-made value asks for no notifications.
    bool EmailMarketingIsEnabled = false;
    bool PushNotificationsIsEnabled = false;
    bool GiftOpenedNotificationsIsEnabled = false;
    bool GiftSentNotificationsIsEnabled = false;
    bool FriendAcceptedNotificationsIsEnabled = false;
    bool FriendSentNotificationsIsEnabled = false;
    bool RaidInviteNotificationsIsEnabled = false;
    bool RelicUnlockedNotificationsIsEnabled = false;
    bool GuildInviteNotificationsIsEnabled = false;
};

} // namespace Tavro

/*
 * Converts the preference flags to and from the server's message. From and ToRaw both go through
 * Pair, which holds the single list of matching fields, and differ only in the direction that
 * their visitor copies.
 */
#include "account/api/player/PlayerPreferences.h"

#include "protocol/playerpreferences/PlayerPreferences.h"

namespace Tavro {

namespace {

/// Visits each flag together with its field of the message.
void Pair(auto& flags, auto& marketing, auto& game, auto visit)
{
    // Both directions depend on this list: a flag without a line here would keep its default in
    // From and never be written by ToRaw.
    visit(flags.EmailMarketingIsEnabled, marketing.EnableEmailMarketing);
    visit(flags.PushNotificationsIsEnabled, marketing.EnablePushNotifications);
    visit(flags.GiftOpenedNotificationsIsEnabled, game.EnableGiftboxOpenedNotification);
    visit(flags.GiftSentNotificationsIsEnabled, game.EnableGiftboxSentNotification);
    visit(flags.FriendAcceptedNotificationsIsEnabled, game.EnableFriendAcceptedNotification);
    visit(flags.FriendSentNotificationsIsEnabled, game.EnableFriendSentNotification);
    visit(flags.RaidInviteNotificationsIsEnabled, game.EnableRaidInviteNotification);
    visit(flags.RelicUnlockedNotificationsIsEnabled, game.EnableRelicUnlockedNotification);
    visit(flags.GuildInviteNotificationsIsEnabled, game.EnableGuildInviteNotification);
}

} // namespace

PlayerPreferences PlayerPreferences::From(const Proto& proto)
{
    PlayerPreferences preferences;
    // OrDefault lets a message that lacks either part be read as that part's default values.
    Pair(preferences, proto.MarketingPreferences.OrDefault(), proto.GameNotificationPreferences.OrDefault(),
         [](bool& flag, bool field) { flag = field; });
    return preferences;
}

PlayerPreferences::Proto PlayerPreferences::ToRaw() const
{
    Proto proto;
    // The flags are const here, so the visitor takes each by value and writes only to the message.
    Pair(*this, proto.MarketingPreferences.Mutable(), proto.GameNotificationPreferences.Mutable(),
         [](bool flag, bool& field) { field = flag; });
    return proto;
}

} // namespace Tavro

/*
 * Builds inbox notifications from protobuf records and checks what the constructor makes of
 * category names, variable names, labels and expiry. One record holds the ordinary and the odd
 * entries together, so its variables are checked by index. The relic getter turns a variable's
 * bytes into item ids, or returns nothing when they cannot be parsed.
 */
#include "account/api/notifications/InboxNotification.h"
#include "protocol/platform/NotificationClient.h"
#include "protocol/social/Notification.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

using Proto = Veltrix::Platform::Protos::ClientInbox_Notification;
using Label = Veltrix::Platform::Protos::ClientInbox_Label;
using Category = Protos::Social::Notification;
using Variable = Protos::Social::NotificationVariable;

TEST(InboxNotificationTest, ReadsCategoryLabelsExpiryAndVariables)
{
    // The flag follows the parsed category: both TOLLAK rows set it, while the gift box and every
    // unset category leave it false.
    const struct {
        std::string category;
        Category parsed;
        bool isTollak;
    } categories[] = {{"notification_giftbox_sent", Category::NOTIFICATION_GIFTBOX_SENT, false},
                      {"TOLLAK_MESSAGE_REQUEST", Category::TOLLAK_MESSAGE_REQUEST, true},
                      {"TOLLAK_CHAT_MENTION", Category::TOLLAK_CHAT_MENTION, true},
                      {"no such category", Category::NOTIFICATION_UNSET, false},
                      // Digits are no name, not even those of a value.
                      {"1000", Category::NOTIFICATION_UNSET, false},
                      {"7", Category::NOTIFICATION_UNSET, false}};
    for (const auto& row : categories) {
        const InboxNotification notification(Proto{.Category = row.category});
        EXPECT_EQ(notification.Category, row.parsed) << row.category;
        EXPECT_EQ(notification.IsTollakNotification(), row.isTollak) << row.category;
    }

    // The same bytes go into two variables, one under a known name and one under "5", so only the
    // name can make their types differ.
    const uint8_t payload[] = {0x08, 0x07, 0x10, 0x09}; // relic 7, unlocker 9
    const InboxNotification notification(
        Proto{.NotificationId = "n-1",
              .Variables = {{.Name = "NOTIFICATION_VARIABLE_CODENAME", .Literal = "Ada", .Key = "dropped"},
                            {.Name = "SENDER_NAME", .Literal = "Bo"},
                            {.Name = "NOTIFICATION_RELIC_UNLOCK_COMPLETE_PROTO",
                             .ByteValue = {std::begin(payload), std::end(payload)}},
                            {.Name = "5", .ByteValue = {std::begin(payload), std::end(payload)}}},
              .Labels = {Label::UNREAD, Label::IMMEDIATE, Label(7)},
              .ExpireTimeMs = 0});
    EXPECT_EQ(notification.Label, int32_t(NotificationLabel::Unread) | int32_t(NotificationLabel::Immediate))
        << "an unknown label adds nothing";
    // An expiry of 0 ms means that there is none. Read as a moment it would be the start of 1970,
    // and the notification would count as expired.
    EXPECT_FALSE(notification.ExpirationTime);
    EXPECT_FALSE(notification.HasExpired());
    // Entries with unknown names stay in the list with an unset type, so the indices still match
    // the record's order.
    ASSERT_EQ(notification.NotificationVariables.size(), 4u);
    EXPECT_EQ(notification.NotificationVariables[1].Type, Variable::NOTIFICATION_VARIABLE_UNSET) << "no member";
    EXPECT_EQ(notification.NotificationVariables[3].Type, Variable::NOTIFICATION_VARIABLE_UNSET) << "digits";
    ASSERT_TRUE(notification.TryGetVariable(Variable::NOTIFICATION_VARIABLE_CODENAME));
    EXPECT_EQ(notification.TryGetVariable(Variable::NOTIFICATION_VARIABLE_CODENAME)->Literal, "Ada");
    const auto relic = notification.TryGetRelicUnlockInfo();
    ASSERT_TRUE(relic);
    EXPECT_EQ(relic->RelicItemID, 7);
    EXPECT_EQ(relic->RelicUnlockerItemID, 9);

    EXPECT_EQ(notification, InboxNotification(Proto{.NotificationId = "n-1", .TitleKey = "other"})) << "by id alone";
    // The variable is present under its right name and only its content is unusable, so the getter
    // has to report nothing instead of a partly filled result.
    const uint8_t garbage[] = {0x0a, 0x09, 0x01};
    const InboxNotification broken(Proto{.Variables = {{.Name = "NOTIFICATION_RELIC_UNLOCK_COMPLETE_PROTO",
                                                        .ByteValue = {std::begin(garbage), std::end(garbage)}}}});
    EXPECT_FALSE(broken.TryGetRelicUnlockInfo());
}

} // namespace

} // namespace Tavro

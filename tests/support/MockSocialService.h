/*
 * Provides gMock doubles for the social service and the gifting manager, which are independent of
 * each other. Requests answer through callbacks that a test's action has to invoke, so without one
 * a call is recorded and nothing comes back.
 */
#pragma once

#include "account/api/notifications/InboxNotification.h"
#include "social/api/ISocialService.h"
#include "social/api/gifting/IGiftingManager.h"

#include <gmock/gmock.h>

namespace Tavro {

/// The social back end, scripted by the test: friends, invites and the inbox's read marks.
class MockSocialService : public ISocialService {
public:
    // Returns a reference, so it needs an action before the code under test calls it.
    // RefreshFriendCode does not alter what it returns.
    MOCK_METHOD(const std::string&, FriendCode, (), (const, override));
    MOCK_METHOD(void, RefreshFriendCode, (), (override));
    MOCK_METHOD(void, SearchFriend, (const std::string&, SearchFriendCallback), (override));
    MOCK_METHOD(void, GetFriendsList, (bool, FriendsListCallback), (override));
    MOCK_METHOD(void, GetFriendDetails, (std::vector<std::shared_ptr<IFriend>>, FriendDetailsCallback), (override));
    MOCK_METHOD(void, SendFriendInvite, (const std::string&, const std::string&, SocialActionCallback), (override));
    MOCK_METHOD(void, RemoveFriend, (const std::string&, SocialActionCallback), (override));
    MOCK_METHOD(void, GetIncomingFriendInvites, (FriendInvitesCallback), (override));
    MOCK_METHOD(void, GetOutgoingFriendInvites, (FriendInvitesCallback), (override));
    MOCK_METHOD(void, AcceptFriendInvite, (const std::string&, SocialActionCallback), (override));
    MOCK_METHOD(void, DeclineFriendInvite, (const std::string&, SocialActionCallback), (override));
    MOCK_METHOD(void, CancelFriendInvite, (const std::string&, SocialActionCallback), (override));
    // One message and a list are separate methods, so an expectation on one does not count calls
    // of the other.
    MOCK_METHOD(void, MarkMessageRead, (const InboxNotification&), (override));
    MOCK_METHOD(void, MarkMessagesRead, (const std::vector<InboxNotification>&), (override));
    // The default is a null request, so code that uses the result needs one from the test.
    MOCK_METHOD(std::shared_ptr<Quarnix::IActionRequest>, GetNotificationInbox, (), (override));
};

/// The gifting back end, scripted by the test.
class MockGiftingManager : public IGiftingManager {
public:
    MOCK_METHOD(void, GetSendOnlyGiftsDisplayInfo, (SendOnlyGiftsDisplayInfoCallback), (override));
    MOCK_METHOD(void, GetFriendsGiftData, (std::vector<std::shared_ptr<IFriend>>, FriendsGiftDataCallback), (override));
    // The outcome of opening a gift, failure included, is whatever the test's action passes to the
    // callback.
    MOCK_METHOD(void, OpenGift, (uint64_t, const std::string&, OpenGiftCallback), (override));
    MOCK_METHOD(void, SendGift, (const std::string&, const GiftItem&, SendGiftCallback), (override));
};

} // namespace Tavro

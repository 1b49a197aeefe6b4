/*
 * Runs the gifting service against a sandbox server and checks what its replies become on the
 * client. Requests go through a helper that waits for the exchange to settle and hands back the
 * result, so each test reads as a plain sequence. The first test follows a gift through the
 * sandbox's own rules, where each step relies on what earlier ones left on the account. The other
 * two put fixed replies in place of some handlers, to reach statuses and data that they need.
 */
#include "protocol/sample/PlayerRpc.h"
#include "protocol/social/GiftRpc.h"
#include "sandbox/server/features/social/Gifting.h"
#include "social/api/friends/Friend.h"
#include "social/api/gifting/GiftBox.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/gifting/VXGiftingService.h"
#include "tests/support/RPCTest.h"

namespace Tavro {
namespace {

namespace Social = Protos::Social;
using Method = Protos::Method;
using Friends = std::vector<std::shared_ptr<IFriend>>;
using SendStatus = Social::SendGiftOutProto::Types::Status;
using BoxState = Social::GiftBoxProto::Types::State;

class GiftingServiceTest : public RPCTest {
protected:
    GiftingServiceTest()
    {
        InstallRPC();
        GetContainer().Bind<VXGiftingService>().WithInterfaces();
        m_account = Connect();
        // The service is resolved last, once the bindings and the player's connection stand.
        m_service = Resolve<IGiftingService>();
    }

    // Used as a temporary, as in *Account(), the handle lasts until the end of that full
    // expression and is gone before the next request is made.
    Sandbox::Locked<Sandbox::Account> Account() { return GetServer().GetAccount(m_account); }

    // Result has to be named by the caller, while Call is deduced. The callback writes to a local
    // by reference, so it must not run after this returns. An empty optional means that no answer
    // had come once the exchange settled; if several came, the last one stays.
    template <class Result, class Call>
    std::optional<Result> Ask(Call call)
    {
        std::optional<Result> answer;
        call(Unowned([&](const Result& result) { answer = result; }));
        Settle();
        return answer;
    }

    // The service writes what it learns into the friend objects passed in, so tests look at those
    // objects afterwards as well as at the result.
    std::optional<GetFriendsGiftDataResult> GiftData(const Friends& friends)
    {
        return Ask<GetFriendsGiftDataResult>([&](auto callback) { m_service->GetFriendGifts(friends, callback); });
    }

    std::optional<OpenGiftResult> Open(uint64_t id, const std::string& sender)
    {
        return Ask<OpenGiftResult>([&](auto callback) { m_service->OpenGift(id, sender, callback); });
    }

    std::string m_account;
    Ref<IGiftingService> m_service;
};

TEST_F(GiftingServiceTest, AGiftSentTravelsAsABoxThatTheFriendOpensForItsLootOnce)
{
    // The gift is put on the account directly on the server. Its id is used to ask for the display
    // data, and its item later fills the box sent the other way.
    const Social::SendOnlyGiftProto held = Sandbox::Gifting::GiveGift(GetServer(), *Account(), 51.5, -0.12);
    const auto display = Ask<GetSendOnlyGiftDisplayInfoResult>(
        [&](auto callback) { m_service->GetSendOnlyGiftsDisplayInfo({held.Id}, callback); });
    ASSERT_TRUE(display && display->GiftItems);
    ASSERT_EQ(display->GiftItems->size(), 1u);
    // This is a copy, and the same item is used for all three sends below.
    const GiftItem item = display->GiftItems->front();
    EXPECT_EQ(display->Status, GetSendOnlyGiftDisplayInfoResultStatus::Success);
    ASSERT_TRUE(item.PoiGift && item.PoiGift->IsValid());
    EXPECT_FALSE(item.PoiGift->PoiTitle.empty());

    // The refused send comes first and must not use up the gift, or the send to a real friend
    // after it could not succeed.
    const auto stranger =
        Ask<SendGiftResult>([&](auto callback) { m_service->SendGift("not-a-friend", item, callback); });
    EXPECT_EQ(stranger->Status, SendStatus::ERROR_RECEIVER_NOT_FRIEND) << "only friends receive gifts";
    const auto brisa = std::make_shared<Friend>("Brisa", "friend-brisa");
    const auto sent = Ask<SendGiftResult>([&](auto callback) { m_service->SendGift("friend-brisa", item, callback); });
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Status, SendStatus::SUCCESS);
    const auto again = Ask<SendGiftResult>([&](auto callback) { m_service->SendGift("friend-brisa", item, callback); });
    EXPECT_EQ(again->Status, SendStatus::ERROR_INVALID_GIFT_TO_SEND) << "the gift is gone";
    const auto sendRequest = GetServer().Received<Method::SEND_GIFT>().front();
    // All three sends carried the same item, so the recorded request must name the held gift's id,
    // which shows that the id survives the way from wire to item and back.
    EXPECT_EQ(sendRequest.GiftToSend.OrDefault().SendOnlyGiftId(), held.Id);

    // A box from a friend waits for the player; the friend's data carries it and marks what the player sent.
    const auto box = Sandbox::Gifting::ReceiveBox(GetServer(), *Account(), "friend-brisa", held.GiftItem.OrDefault());
    // The friend with the box stands second, so the data must be matched by id and not by
    // position; the first friend has to stay without boxes.
    const Friends friends{std::make_shared<Friend>("Tomek", "friend-tomek"), brisa};
    const auto data = GiftData(friends);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Status, GetFriendsGiftDataResultStatus::Success);
    // Shared pointers compare by address, so equal lists mean the same friend objects and not
    // copies of them.
    EXPECT_EQ(data->FriendsData, friends) << "the very list, updated in place";
    EXPECT_TRUE(brisa->FriendHasUnopenedGift());
    EXPECT_FALSE(brisa->CanSendGift());
    ASSERT_EQ(brisa->GiftBoxes().size(), 1u);
    const IGiftBox& received = *brisa->GiftBoxes().front();
    EXPECT_EQ(received.Id(), box.GiftboxId);
    EXPECT_EQ(received.SenderId(), "friend-brisa");
    EXPECT_FALSE(received.HasOpened());
    ASSERT_TRUE(received.Item().PoiGift);
    EXPECT_EQ(received.Item().ID, 0) << "a box's item has no id of its own";
    EXPECT_TRUE(friends[0]->GiftBoxes().empty());

    // Both wrong attempts come before the right one and must leave the box closed. The second has
    // a valid box id, so only the sender is at fault.
    EXPECT_EQ(Open(box.GiftboxId + 1, "friend-brisa")->Status, OpenGiftResultStatus::InvalidGiftboxId);
    EXPECT_EQ(Open(box.GiftboxId, "friend-xyz")->Status, OpenGiftResultStatus::InvalidSenderId);
    const auto opened = Open(box.GiftboxId, "friend-brisa");
    ASSERT_TRUE(opened && opened->Rewards);
    EXPECT_EQ(opened->Status, OpenGiftResultStatus::Success);
    EXPECT_EQ(opened->Rewards->size(), 1u);
    EXPECT_EQ(Open(box.GiftboxId, "friend-brisa")->Status, OpenGiftResultStatus::AlreadyOpened);
    EXPECT_FALSE(Open(box.GiftboxId, "friend-brisa")->Rewards);

    // The opened box stays with the friend's data, now opened; an earlier box of another friend is cleared.
    GiftData(friends);
    ASSERT_EQ(brisa->GiftBoxes().size(), 1u);
    // The box is read from the friend again, since the new fetch may have replaced the list's
    // entries.
    EXPECT_TRUE(brisa->GiftBoxes().front()->HasOpened());
}

TEST_F(GiftingServiceTest, StatusesMapAsTheScreensExpect)
{
    using OpenWire = Social::OpenGiftOutProto::Types::Status;
    // Four of the six wire values end as None, among them 77, which no enumerator names, so a
    // caller that sees None cannot tell them apart.
    const std::pair<OpenWire, OpenGiftResultStatus> opens[] = {
        {OpenWire::UNSET, OpenGiftResultStatus::None},
        {OpenWire::ERROR_SENDER_NOT_FRIEND, OpenGiftResultStatus::None},
        {OpenWire::ERROR_INVENTORY_FULL, OpenGiftResultStatus::InventoryFull},
        {OpenWire::ERROR_OPEN_FAILED, OpenGiftResultStatus::OpenFailed},
        {OpenWire::ERROR_UNKNOWN, OpenGiftResultStatus::None},
        {OpenWire(77), OpenGiftResultStatus::None},
    };
    for (const auto& [wire, mapped] : opens) {
        // The status is captured by value, because the handler stays installed after this pass of
        // the loop has ended.
        GetServer().On<Method::OPEN_GIFT>(
            [wire](Sandbox::Call&, const Social::OpenGiftProto&) { return Social::OpenGiftOutProto{.Status = wire}; });
        const auto result = Open(1, "a");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Status, mapped) << Engine::EnumName(wire);
        EXPECT_FALSE(result->Rewards) << "no loot, no list";
    }

    // A send's status is passed on as it came, also one outside the list.
    GetServer().On<Method::SEND_GIFT>([](Sandbox::Call&, const Social::SendGiftProto&) {
        return Social::SendGiftOutProto{.Status = SendStatus(42)};
    });
    EXPECT_EQ(Ask<SendGiftResult>([&](auto callback) { m_service->SendGift("x", {}, callback); })->Status,
              SendStatus(42));

    // No ids: the server says so, and the same empty list comes back.
    EXPECT_EQ(GiftData({})->Status, GetFriendsGiftDataResultStatus::NoFriendIds);
    const auto none = Ask<GetSendOnlyGiftDisplayInfoResult>(
        [&](auto callback) { m_service->GetSendOnlyGiftsDisplayInfo({}, callback); });
    EXPECT_EQ(none->Status, GetSendOnlyGiftDisplayInfoResultStatus::NoGiftIds);
    // The list is present but empty here, unlike the rewards of a failed opening, which are absent
    // altogether.
    ASSERT_TRUE(none->GiftItems);
    EXPECT_TRUE(none->GiftItems->empty());
}

TEST_F(GiftingServiceTest, OnlyTheFirstFriendOfAnIdIsUpdatedAndOtherKindsOfGiftAreKeptEmpty)
{
    // The item states its type and has no content, which is enough to reach the branch for kinds
    // the client does not take.
    Social::GiftItemProto relic{.Type = Social::GiftItemType::GIFT_ITEM_TYPE_RELIC};
    GetServer().On<Method::GET_FRIEND_GIFT_DATA>([relic](Sandbox::Call&, const Social::GetFriendGiftDataProto&) {
        return Social::GetFriendGiftDataOutProto{
            .Status = Social::GetFriendGiftDataOutProto::Types::Status::SUCCESS,
            .FriendGiftData = {{.FriendId = "a",
                                .CanSendGift = true,
                                .GiftBoxFromFriend = Social::GiftBoxProto{.GiftboxId = 9, .GiftBoxItem = relic}},
                               {.FriendId = "nobody", .CanSendGift = true}}};
    });
    // Both friends have the id "a", and the reply's entry for it goes to the first alone. The
    // entry for "nobody" matches no friend and is passed over.
    const Friends twins{std::make_shared<Friend>("A", "a"), std::make_shared<Friend>("A2", "a")};
    ASSERT_TRUE(GiftData(twins));
    EXPECT_TRUE(twins[0]->CanSendGift());
    EXPECT_FALSE(twins[1]->CanSendGift());
    ASSERT_EQ(twins[0]->GiftBoxes().size(), 1u);
    const IGiftBox& box = *twins[0]->GiftBoxes().front();
    EXPECT_FALSE(box.HasOpened()) << "an unset state is unopened";
    // An item of another kind turns into an empty one with a single logged error, yet its box
    // still reaches the friend.
    EXPECT_EQ(box.Item().Type, GiftItemType::None);
    EXPECT_FALSE(box.Item().PoiGift);
    EXPECT_EQ(TakeErrors("Received GiftItemProto of type GIFT_ITEM_TYPE_RELIC"), 1);

    // A POI gift without its display data is empty and not valid.
    Social::GiftItemProto bare{.Type = Social::GiftItemType::GIFT_ITEM_TYPE_POI_GIFT};
    bare.SetPoiGift({.PoiId = "r"});
    // The id is passed beside the wire data, which is how a box's item can have 0 while a held
    // gift keeps its own.
    const GiftItem item(5, bare);
    ASSERT_TRUE(item.PoiGift);
    EXPECT_EQ(item.PoiGift->PoiStatus, Social::PoiGiftDisplayInfo::Types::Status::UNSET);
    EXPECT_FALSE(item.PoiGift->IsValid());
    EXPECT_TRUE(item.PoiGift->PoiTitle.empty());
    // The two items are built separately from the same data, so equality goes by content; the id
    // is part of it, as 5 against 6 shows.
    EXPECT_EQ(item, GiftItem(5, bare));
    EXPECT_NE(item, GiftItem(6, bare));
}

} // namespace
} // namespace Tavro

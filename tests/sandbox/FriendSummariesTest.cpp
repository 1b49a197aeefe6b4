/*
 * Checks that a friend invite shows the other player with the portrait stored in that player's
 * inventory. The portrait is written on the server for an account that never signs in here, then a
 * second player signs in, invites the first and lists the outgoing invites.
 */
#include "protocol/common/CorvaneInventory.h"
#include "protocol/platform/PlatformSocial.h"
#include "protocol/platform/SocialAction.h"
#include "protocol/social/ClientSocial.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using Corvane::SharedProtos::Common::CorvaneInventoryItemProto;
using Corvane::SharedProtos::Common::PlayerAvatarsProto;
using Corvane::SharedProtos::Player::AvatarPortrait;
using Corvane::SharedProtos::Social::PlayerSummaryPublicDataProto;
using Veltrix::Platform::Protos::SendFriendInviteOutProto;
using Veltrix::Social::Protos::SocialAction;

using FriendSummariesTest = SandboxTest;

TEST_F(FriendSummariesTest, AnotherPlayerIsShownWithThePortraitThatPlayerChose)
{
    const std::string bo = GetServer().EnsureAccount(UserAuthSource::PROVIDER, "bo");
    PlayerAvatarsProto avatars;
    avatars.PlayerAvatar.Mutable().Portrait = AvatarPortrait::AVATAR_PORTRAIT_3;
    CorvaneInventoryItemProto item;
    item.SetPlayerAvatars(std::move(avatars));
    // Stored before the invite is sent, so the summary has it to read.
    PlayerInventory(GetServer(), *GetServer().GetAccount(bo)).SetEntry("player_avatars", item);

    SignIn("ada");
    ASSERT_EQ(Ask<SocialAction::SEND_FRIEND_INVITE>({.PlayerId = bo}).Result,
              SendFriendInviteOutProto::Types::Result::SUCCESS);
    const auto invites = Ask<SocialAction::LIST_OUTGOING_FRIEND_INVITES>({}).Invites;
    ASSERT_EQ(invites.size(), 1u);
    // The public data is itself a serialized message and needs a parse of its own. A missing part
    // gives a default message, so the check below fails instead of the test crashing.
    const auto summary =
        PlayerSummaryPublicDataProto::Parse(invites[0].Player.OrDefault().PublicData).SocialPublicSummary.OrDefault();
    EXPECT_EQ(summary.PlayerAvatar.OrDefault().Portrait, AvatarPortrait::AVATAR_PORTRAIT_3);
}

} // namespace
} // namespace Sandbox

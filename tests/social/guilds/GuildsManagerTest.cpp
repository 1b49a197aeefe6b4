/*
 * Checks how the guilds manager turns server replies into three pieces of state: the current
 * guild, whether the player is in one, and the player's own roster entry. The guild and the
 * membership are separate, so the player can be out of a guild that is still kept. Each test sets
 * a fixed reply for a method, makes the call, waits for it to settle and then reads the state. A
 * reply stays in force until another replaces it, so the order of replies and calls matters.
 * Refused changes must also log one error line each, which the tests take and count.
 */
#include "social/guilds/GuildsManager.h"
#include "engine/content/Content.h"
#include "inventory/Inventory.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "inventory/service/VXInventoryService.h"
#include "protocol/guild/GuildRpc.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"
#include "social/api/guilds/GuildData.h"
#include "social/api/guilds/GuildSignals.h"
#include "social/guilds/GuildsSettings.h"
#include "social/guilds/VXGuildsService.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/RPCTest.h"

#include <limits>

namespace Tavro {
namespace {

namespace Guild = Protos::Guild;
using Method = Protos::Method;
using Protos::Common::ClientGuildProto;
using Protos::Common::GuildRole;
using testing::Return;
using testing::ReturnRef;

// Member ids are derived from the codename, so "Ada" gets "id-Ada". The guild's id is always g1
// and there is always one invite; no level is set.
ClientGuildProto GuildNamed(std::string name, std::vector<std::pair<std::string, GuildRole>> members)
{
    ClientGuildProto guild{.Id = "g1", .Name = std::move(name), .ChatGroupId = "chat-g1"};
    for (auto& [codename, role] : members)
        guild.Roster.push_back({.MemberId = "id-" + codename, .PlayerCodename = codename, .Role = role});
    guild.Invites.push_back({.InviteSendTime = 1000, .PlayerCodename = "Invitee", .PlayerLevel = 4});
    return guild;
}

class GuildsManagerTest : public RPCTest {
protected:
    GuildsManagerTest()
    {
        InstallRPC();
        // The mock returns a reference to m_codename, so a test can change the player's name by
        // assigning the field, without setting up the mock again.
        ON_CALL(m_player, Codename()).WillByDefault(ReturnRef(m_codename));
        GetContainer().BindInstance<IPlayerManager>(Ref(&m_player));
        GetContainer().Bind<VXGuildsService>();
        GetContainer().Bind<VXInventoryService>().WithInterfaces();
        GetContainer().Bind<Inventory>().WithInterfaces();
        // The JSON names only the type, so the settings keep their defaults.
        GetContainer().BindInstance(Content::Parse<GuildsSettings>(R"({"$type": "GuildsSettings"})"));
        // The manager is a component and has to live on a scene object, so a factory creates that
        // object and adds the manager to it.
        GetContainer().Bind<GuildsManager>().WithInterfaces().From(
            [](Container& owner) { return owner.AddComponent<GuildsManager>(*SceneObject::Create("Guilds")); });
        Declare<LoginDidSucceedSignal, GuildPictureDidChangeSignal, GameStateDidHardResetSignal,
                MapRegionStateDidChangeSignal, GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>>();
        // Points at the list in which the fired invite signals are recorded, so its size is the
        // number of announcements so far.
        m_invites = &Record<GuildInviteDidSendSignal>();
        Connect();
        // Resolved last, when the bindings, the declared signals and the connection are all in
        // place.
        m_manager = Resolve<IGuildsManager>();
    }

    // The method's id is given by the caller and the generic handler takes whatever request
    // belongs to it. Every call gets a copy of the same reply, whatever was asked.
    template <auto Id, class Reply>
    void Answer(Reply reply)
    {
        GetServer().On<Id>([reply](Sandbox::Call&, const auto&) { return reply; });
    }

    // The callback writes to a local by reference, so it must not run after this returns; an empty
    // optional means that no answer came in time.
    template <class Result, class Call>
    std::optional<Result> Ask(Call call)
    {
        std::optional<Result> answer;
        call(Unowned([&](const Result& result) { answer = result; }));
        Settle();
        return answer;
    }

    std::optional<GetGuildResult> Get()
    {
        return Ask<GetGuildResult>([&](auto callback) { m_manager->GetGuild(callback); });
    }

    /// In a guild named Alpha, where the player is a moderator.
    void JoinAlpha()
    {
        // The reply stays installed, so a later Get in the same test fetches Alpha again unless
        // the test replaces it.
        Answer<Method::GET_GUILD>(
            Guild::GetGuildOutProto{.Status = Guild::GetGuildOutProto::Types::Status::SUCCESS,
                                    .Guild = GuildNamed("Alpha", {{"Rook7", GuildRole::GUILD_ROLE_PRIME},
                                                                  {"Ada", GuildRole::GUILD_ROLE_MODERATOR}})});
        // These macros need a function that returns void. When one fails it leaves this helper
        // only, and the calling test goes on.
        ASSERT_TRUE(Get());
        ASSERT_TRUE(m_manager->InAGuild());
    }

    std::string m_codename = "Ada";
    testing::NiceMock<MockPlayerManager> m_player;
    Ref<IGuildsManager> m_manager;
    std::vector<GuildInviteDidSendSignal>* m_invites = nullptr;
};

TEST_F(GuildsManagerTest, AFetchedGuildBecomesTheCurrentOneWithThePlayersOwnEntry)
{
    EXPECT_FALSE(m_manager->InAGuild());
    EXPECT_FALSE(m_manager->CurrentGuild());
    JoinAlpha();
    const auto& guild = m_manager->CurrentGuild();
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->Name, "Alpha");
    EXPECT_EQ(guild->ChatGroupID, "chat-g1");
    // The reply carries no level, so 1 is what a guild has by default.
    EXPECT_EQ(guild->Level, 1);
    ASSERT_TRUE(guild->GuildMemberData);
    EXPECT_EQ(guild->GuildMemberData->size(), 2u);
    ASSERT_EQ(guild->GuildMemberInvitesData.size(), 1u);
    const GuildMemberData& invite = guild->GuildMemberInvitesData[0];
    EXPECT_EQ(invite.MemberName, "Invitee");
    EXPECT_EQ(invite.Role, GuildRole::GUILD_ROLE_UNSET);
    EXPECT_EQ(invite.InvitedTime.ToUnixMilliseconds(), 1000);
    // The player's entry is the roster member whose codename equals the player's; here that is the
    // second one, "Ada".
    EXPECT_EQ(m_manager->PlayerGuildData().Role, GuildRole::GUILD_ROLE_MODERATOR);
    EXPECT_EQ(m_manager->PlayerGuildData().ID, "id-Ada");

    // A date no clock can hold loses the member nothing but that date.
    ClientGuildProto odd = GuildNamed("Alpha", {{"Rook7", GuildRole::GUILD_ROLE_PRIME}});
    odd.Roster[0].JoinTimeMs = std::numeric_limits<int64_t>::max();
    odd.Invites[0].InviteSendTime = std::numeric_limits<int64_t>::min();
    // The data is read straight from the message, so the manager's state is not touched.
    const GuildData read(odd);
    ASSERT_EQ(read.GuildMemberData->size(), 1u);
    EXPECT_EQ((*read.GuildMemberData)[0].MemberName, "Rook7");
    EXPECT_EQ((*read.GuildMemberData)[0].JoinTime, DateTime());
    ASSERT_EQ(read.GuildMemberInvitesData.size(), 1u);
    EXPECT_EQ(read.GuildMemberInvitesData[0].InvitedTime, DateTime());
    // One warning for the member's join time and one for the invite's send time make two.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "a time out of range"), 2);

    // Not in the roster: the empty entry.
    m_codename = "ada";
    ASSERT_TRUE(Get());
    EXPECT_EQ(m_manager->PlayerGuildData(), GuildMemberData());

    // Not in a guild: the guild is kept, the player is out of it, and no error is logged.
    Answer<Method::GET_GUILD>(
        Guild::GetGuildOutProto{.Status = Guild::GetGuildOutProto::Types::Status::ERROR_PLAYER_NOT_IN_GUILD});
    const auto out = Get();
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->DidSucceed());
    // WasCreated is true even for this refused fetch, so a caller who wants to know whether a
    // guild came has to look at DidSucceed.
    EXPECT_TRUE(out->WasCreated());
    EXPECT_FALSE(m_manager->InAGuild());
    EXPECT_EQ(m_manager->CurrentGuild(), guild);
}

TEST_F(GuildsManagerTest, OnlyTheServersWordThatThePlayerHasNoGuildTakesThePlayerOutOfIt)
{
    using SetStatus = Guild::SetGuildDataOutProto::Types::Status;
    using CreateStatus = Guild::CreateGuildOutProto::Types::Status;
    JoinAlpha();
    const auto kept = m_manager->CurrentGuild();
    struct Case {
        SetStatus status;
        bool inAGuild;
        const char* line;
    };
    // Only the last status may change the membership; the first two refuse the edit and say
    // nothing against the player being in the guild.
    const Case cases[] = {
        {SetStatus::ERROR_GUILD_NAME_TOO_LONG, true, "Failed to Set Guild Data: ERROR_GUILD_NAME_TOO_LONG"},
        {SetStatus::ERROR_PLAYER_MISSING_PERMISSIONS, true,
         "Failed to Set Guild Data: ERROR_PLAYER_MISSING_PERMISSIONS"},
        {SetStatus::ERROR_PLAYER_NOT_IN_GUILD, false, "Failed to Set Guild Data: ERROR_PLAYER_NOT_IN_GUILD"},
    };
    for (const Case& c : cases) {
        // Joining anew gives every case the same start, so a case that takes the player out cannot
        // affect the one after it.
        JoinAlpha();
        Answer<Method::SET_GUILD_DATA>(Guild::SetGuildDataOutProto{.Status = c.status});
        const auto result = Ask<SetGuildDataResult>(
            [&](auto callback) { m_manager->SetGuildData(GuildData("Beta", "", {}), callback); });
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Result, c.status);
        EXPECT_EQ(m_manager->InAGuild(), c.inAGuild) << Engine::EnumName(c.status);
        // The refused name "Beta" must not show up locally, and the guild stays even in the case
        // that ends the membership.
        EXPECT_EQ(m_manager->CurrentGuild()->Name, "Alpha");
        EXPECT_EQ(TakeErrors(c.line), 1);
    }

    // A refused creation, even one that says the player has a guild, leaves the player where they were.
    JoinAlpha();
    Answer<Method::CREATE_GUILD>(Guild::CreateGuildOutProto{.Status = CreateStatus::ERROR_PLAYER_IN_GUILD});
    ASSERT_TRUE(
        Ask<CreateGuildResult>([&](auto callback) { m_manager->CreateGuild(GuildData("B", "", {}), callback); }));
    EXPECT_TRUE(m_manager->InAGuild());
    EXPECT_EQ(TakeErrors("Failed to Create guild: ERROR_PLAYER_IN_GUILD"), 1);
}

TEST_F(GuildsManagerTest, CreateNamesANamelessGuildLeaveClearsItAndEveryInviteAnswerIsAnnounced)
{
    // The server sends the guild back without a name, which leaves it to the client to make one
    // up.
    Answer<Method::CREATE_GUILD>(
        Guild::CreateGuildOutProto{.Status = Guild::CreateGuildOutProto::Types::Status::SUCCESS,
                                   .Guild = GuildNamed("", {{"Ada", GuildRole::GUILD_ROLE_PRIME}})});
    const auto created =
        Ask<CreateGuildResult>([&](auto callback) { m_manager->CreateGuild(GuildData("", "d", {}), callback); });
    ASSERT_TRUE(created && created->Guild());
    const std::string name = created->Guild()->Name;
    ASSERT_TRUE(name.starts_with("guild")) << name;
    // The first five characters are the word "guild", so "guild427" gives 427; without digits
    // after the word, stoi throws and the test fails.
    const int number = std::stoi(name.substr(5));
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 10000);
    // The result and the current guild must show the same made-up name, so it cannot be drawn
    // separately for each.
    EXPECT_EQ(m_manager->CurrentGuild()->Name, name);
    EXPECT_TRUE(m_manager->InAGuild());
    EXPECT_EQ(GetServer().Received<Method::CREATE_GUILD>().front().GuildDescription, "d");

    using InviteStatus = Guild::InvitePlayerToGuildOutProto::Types::Status;
    Answer<Method::INVITE_PLAYER_TO_GUILD>(
        Guild::InvitePlayerToGuildOutProto{.Status = InviteStatus::ERROR_GUILD_FULL});
    const auto invited =
        Ask<InvitePlayerToGuildResult>([&](auto callback) { m_manager->InvitePlayerToGuild("Rook7", callback); });
    ASSERT_TRUE(invited);
    EXPECT_EQ(invited->Result, InviteStatus::ERROR_GUILD_FULL);
    // The signal is fired for a refused invite too, and then carries an empty member entry, so
    // listeners cannot take it as proof of an invite.
    EXPECT_EQ(m_invites->size(), 1u);
    EXPECT_EQ(m_invites->front().Info, GuildMemberData());
    EXPECT_EQ(TakeErrors("Failed to Invite Player To Guild: ERROR_GUILD_FULL"), 1);

    using LeaveStatus = Guild::LeaveGuildOutProto::Types::Status;
    // The same status that ends the membership when it answers a fetch or an edit changes nothing
    // when it answers a leave.
    Answer<Method::LEAVE_GUILD>(Guild::LeaveGuildOutProto{.Status = LeaveStatus::ERROR_PLAYER_NOT_IN_GUILD});
    ASSERT_TRUE(Ask<LeaveGuildResult>([&](auto callback) { m_manager->LeaveGuild(callback); }));
    EXPECT_TRUE(m_manager->CurrentGuild()) << "a failed leave changes nothing";
    EXPECT_TRUE(m_manager->InAGuild());
    EXPECT_EQ(TakeErrors("Failed to Leave Guild: ERROR_PLAYER_NOT_IN_GUILD"), 1);
    // A successful leave drops the guild itself as well as the membership, unlike a fetch that
    // finds the player in no guild.
    Answer<Method::LEAVE_GUILD>(Guild::LeaveGuildOutProto{.Status = LeaveStatus::SUCCESS});
    ASSERT_TRUE(Ask<LeaveGuildResult>([&](auto callback) { m_manager->LeaveGuild(callback); }));
    EXPECT_FALSE(m_manager->CurrentGuild());
    EXPECT_FALSE(m_manager->InAGuild());

    using AcceptStatus = Guild::AcceptGuildInviteOutProto::Types::Status;
    Answer<Method::ACCEPT_GUILD_INVITE>(
        Guild::AcceptGuildInviteOutProto{.Status = AcceptStatus::ERROR_GUILD_NOT_FOUND});
    ASSERT_TRUE(Ask<AcceptGuildInviteResult>([&](auto callback) { m_manager->AcceptGuildInvite("g9", callback); }));
    // The error line names the guild that was asked for, g9, and the two spaces before GuildID are
    // part of the expected text.
    EXPECT_EQ(TakeErrors("Failed to Accept Guild Invite: ERROR_GUILD_NOT_FOUND  GuildID[g9]"), 1);
    EXPECT_FALSE(m_manager->InAGuild());
    // The guild and the player's role are taken from this reply, and the test makes no fetch of
    // its own before reading them.
    Answer<Method::ACCEPT_GUILD_INVITE>(Guild::AcceptGuildInviteOutProto{
        .Status = AcceptStatus::SUCCESS, .Guild = GuildNamed("Gamma", {{"Ada", GuildRole::GUILD_ROLE_MEMBER}})});
    ASSERT_TRUE(Ask<AcceptGuildInviteResult>([&](auto callback) { m_manager->AcceptGuildInvite("g1", callback); }));
    EXPECT_TRUE(m_manager->InAGuild());
    EXPECT_EQ(m_manager->CurrentGuild()->Name, "Gamma");
    EXPECT_EQ(m_manager->PlayerGuildData().Role, GuildRole::GUILD_ROLE_MEMBER);
}

TEST_F(GuildsManagerTest, ALoginFetchesTheGuildAndOffersTheTenPortraits)
{
    // The fixture has already connected by now, so it is the login signal and not the connection
    // that fills the list.
    EXPECT_TRUE(m_manager->UnlockedPortraits().empty());
    JoinAlpha();
    // The player joins first and the reply is then swapped, so leaving the guild after the signal
    // proves that the login made a new fetch.
    Answer<Method::GET_GUILD>(
        Guild::GetGuildOutProto{.Status = Guild::GetGuildOutProto::Types::Status::ERROR_PLAYER_NOT_IN_GUILD});
    Bus().Fire(LoginDidSucceedSignal{});
    Settle();
    EXPECT_FALSE(m_manager->InAGuild());
    const auto& portraits = m_manager->UnlockedPortraits();
    ASSERT_EQ(portraits.size(), 10u);
    EXPECT_EQ(portraits.front(), Guild::GuildPortrait::GUILD_PORTRAIT_DEFAULT);
    EXPECT_EQ(portraits.back(), Guild::GuildPortrait::GUILD_PORTRAIT_9);
    // A second login must not add the portraits again: the count stays at 10 and does not become
    // 20.
    Bus().Fire(LoginDidSucceedSignal{});
    EXPECT_EQ(m_manager->UnlockedPortraits().size(), 10u);
}

TEST(GuildsSettingsTest, TheAuthoredSettingsTakeAGuildToTryTheScreensWith)
{
    // Several nested entries leave out fields, such as Ada without an ID or level. Apart from the
    // online factor no value is compared; the rest only has to let the parse return an object.
    const Ref<GuildsSettings> settings = Content::Parse<GuildsSettings>(R"({"$type": "GuildsSettings",
        "MaxGuildMembers": 30, "GuildMembersOnlineFactor": 0.25,
        "TestGuildMembers": [{"ID": "id-bo", "MemberName": "Bo", "Level": 4}],
        "PlayerGuildMemberType": "Prime", "InAGuild": true,
        "TestGuildInvites": [{"ID": "guild-2", "Name": "Tidewatch"}],
        "TestCurrentGuild": {"ID": "guild-1", "Name": "Ironclad", "Description": "Robots first",
            "GuildMemberData": [{"MemberName": "Ada"}]}})");
    ASSERT_TRUE(settings);
    EXPECT_FLOAT_EQ(settings->GuildMembersOnlineFactor(), 0.25f);
}

} // namespace
} // namespace Tavro

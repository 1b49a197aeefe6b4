/*
 * Keeps the client's view of the player's guild in step with the guild service's replies. Each
 * request that can change membership wraps the caller's callback: the reply first updates
 * m_currentGuild, m_playerGuildData and m_inAGuild where it applies, and then goes to the caller,
 * who thus sees the new state. TakeGuild is the shared step that stores a received guild. Login
 * starts a first fetch, and picture changes and invitations are announced on the signal bus.
 */
#include "social/guilds/GuildsManager.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "inventory/api/IInventory.h"
#include "signals/SignalBus.h"
#include "social/api/guilds/GuildSignals.h"
#include "social/guilds/GuildsSettings.h"
#include "social/guilds/VXGuildsService.h"

#include <fmt/format.h>

namespace Tavro {
namespace {

using Portrait = Protos::Guild::GuildPortrait;
using SetStatus = Protos::Guild::SetGuildDataOutProto::Types::Status;
/// The fallback names run from guild0 to guild9999.
constexpr int FALLBACK_NAME_NUMBERS = 10000;

} // namespace

void GuildsManager::Describe(TypeBuilder<GuildsManager>& type)
{
    type.Inject(&GuildsManager::m_signalBus)
        .Inject(&GuildsManager::m_guildsService)
        .Inject(&GuildsManager::m_playerManager)
        .Inject(&GuildsManager::m_guildsSettings)
        .Inject(&GuildsManager::m_inventory);
}

// Returns whether a guild was stored, so callers raise m_inAGuild only when there is data behind
// it.
bool GuildsManager::TakeGuild(const Protos::Common::ClientGuildProto* guild)
{
    // A success is expected to carry its guild; one without leaves the state as it was.
    if (!guild)
        return false;
    // A new object each time: whoever still holds the former pointer keeps the old snapshot and
    // sees no change in it.
    m_currentGuild = std::make_shared<GuildData>(*guild);
    // Reset first, so that a roster without the player leaves blank data and not the entry from an
    // earlier guild.
    m_playerGuildData = {};
    const std::string& codename = m_playerManager->Codename();
    for (const GuildMemberData& member : *m_currentGuild->GuildMemberData) {
        // The player is recognised by codename, compared exactly, and the search ends at the first
        // match.
        if (member.MemberName == codename) {
            m_playerGuildData = member;
            break;
        }
    }
    return true;
}

void GuildsManager::CreateGuild(const GuildData& guildData, Callback<void(const CreateGuildResult&)> resultCallback)
{
    m_guildsService->CreateGuild(
        guildData, {this, [this, resultCallback](const CreateGuildResult& reply) {
                        // The reply is const, so a copy is made in which the name can be filled
                        // in.
                        CreateGuildResult result = reply;
                        if (result.DidSucceed()) {
                            // An empty name is replaced before TakeGuild copies the guild, so the
                            // stored guild and the caller's result agree; a draw of 42 gives
                            // "guild42". A reply without a guild skips this.
                            if (auto* guild = result.MutableGuild(); guild && guild->Name.empty())
                                guild->Name = fmt::format("guild{0}", SharedRandom().Range(0, FALLBACK_NAME_NUMBERS));
                            if (TakeGuild(result.Guild()))
                                m_inAGuild = true;
                        }
                        // A refused creation says nothing of whether the player is in a guild: a player already in
                        // one stays in it.
                        resultCallback(result);
                    }});
}

void GuildsManager::GetGuild(Callback<void(const GetGuildResult&)> resultCallback)
{
    m_guildsService->GetGuild({this, [this, resultCallback](const GetGuildResult& result) {
                                   // A failed fetch clears the flag, whereas a success that
                                   // carries no guild leaves it as it was.
                                   if (!result.DidSucceed())
                                       m_inAGuild = false;
                                   else if (TakeGuild(result.Guild()))
                                       m_inAGuild = true;
                                   resultCallback(result);
                               }});
}

void GuildsManager::SetGuildData(const GuildData& guildData, Callback<void(const SetGuildDataResult&)> resultCallback)
{
    m_guildsService->SetGuildData(guildData, {this, [this, resultCallback](const SetGuildDataResult& result) {
                                                  // TakeGuild runs only after a success, so a refused
                                                  // change never overwrites the stored guild.
                                                  if (result.DidSucceed() && TakeGuild(result.Guild()))
                                                      m_inAGuild = true;
                                                  // Only the server's word that the player has no guild ends it;
                                                  // a refused name leaves the player in the guild.
                                                  if (result.Result == SetStatus::ERROR_PLAYER_NOT_IN_GUILD)
                                                      m_inAGuild = false;
                                                  resultCallback(result);
                                              }});
}

void GuildsManager::LeaveGuild(Callback<void(const LeaveGuildResult&)> resultCallback)
{
    m_guildsService->LeaveGuild({this, [this, resultCallback](const LeaveGuildResult& result) {
                                     if (result.DidSucceed()) {
                                         // The guild is dropped before the callback runs; a
                                         // refused departure keeps both guild and flag.
                                         m_currentGuild.reset();
                                         m_inAGuild = false;
                                     }
                                     resultCallback(result);
                                 }});
}

void GuildsManager::SetGuildPhoto(Portrait portrait)
{
    // Only announces the picture: nothing is stored here and the guild service is not called.
    m_signalBus->Fire(GuildPictureDidChangeSignal{portrait});
}

void GuildsManager::GuildInviteSent(const GuildMemberData& info)
{
    m_signalBus->Fire(GuildInviteDidSendSignal{info});
}

void GuildsManager::InvitePlayerToGuild(const std::string& codename,
                                        Callback<void(const InvitePlayerToGuildResult&)> resultCallback)
{
    m_guildsService->InvitePlayerToGuild(codename,
                                         {this, [this, resultCallback](const InvitePlayerToGuildResult& result) {
                                              // Fired for success and failure alike, before the
                                              // caller's callback. The member data in it is
                                              // default-constructed, so a listener cannot learn
                                              // from it who was invited.
                                              m_signalBus->Fire(GuildInviteDidSendSignal{});
                                              resultCallback(result);
                                          }});
}

void GuildsManager::AcceptGuildInvite(const std::string& guildId,
                                      Callback<void(const AcceptGuildInviteResult&)> resultCallback)
{
    m_guildsService->AcceptGuildInvite(guildId, {this, [this, resultCallback](const AcceptGuildInviteResult& result) {
                                                     // A refused invitation, or a success without a
                                                     // guild, leaves the current membership untouched.
                                                     if (result.DidSucceed() && TakeGuild(result.Guild()))
                                                         m_inAGuild = true;
                                                     resultCallback(result);
                                                 }});
}

void GuildsManager::OnSignalFired(const LoginDidSucceedSignal&)
{
    // No caller waits for this reply; what counts is the state that GetGuild's own handler sets
    // when it arrives.
    GetGuild({});
    // Emptied before refilling, so a second login does not list each portrait twice.
    m_unlockedPortraits.clear();
    // Walks the integer values from the default portrait up to and including GUILD_PORTRAIT_9, so
    // each value between the two ends is added as a portrait.
    for (int32_t value = int32_t(Portrait::GUILD_PORTRAIT_DEFAULT); value <= int32_t(Portrait::GUILD_PORTRAIT_9);
         ++value)
        m_unlockedPortraits.push_back(Portrait(value));
}

} // namespace Tavro

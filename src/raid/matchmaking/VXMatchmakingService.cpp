/*
 * Builds a request for each matchmaking action, sends it through the RPC manager and turns the
 * reply into a result record for the caller's callback. The four ways of joining share one path,
 * Join, and differ only in the parameter object they pass to it. Failed replies are logged on the
 * way, but still reach the callback, so callers must check the result themselves. No lobby state
 * is kept here: the map object, the lobby ID and the last emote entry come in with each call.
 */
#include "raid/matchmaking/VXMatchmakingService.h"

#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/space/MapObjectInfo.h"
#include "map/api/space/MapUtility.h"
#include "raid/matchmaking/MatchmakingResults.h"

namespace Tavro {
namespace {

namespace Matchmaking = Protos::Matchmaking;
using Method = Protos::Method;
using Engine::EnumName;

/// Logs a failed reply in its own words, then hands the reply on as its result record.
template <class Result, class Reply>
IRPCManager::ReplyCallback<Reply> Handle(LobbyCallback<Result> callback, auto log)
{
    // Both the callback and the log function are captured by value, because the reply arrives
    // after the sending method may have returned.
    return Unowned([callback, log](const Reply& reply) {
        Result result(reply);
        // Success is judged by the result record, not by the raw reply, so each Result type used
        // here needs DidSucceed and a constructor that takes the reply.
        if (!result.DidSucceed())
            log(reply);
        // Runs for success and failure alike; an early return after logging would leave the caller
        // waiting for an answer.
        callback(result);
    });
}

// The shorter form for replies whose outcome is in a field named Result and whose log line needs
// just a fixed text. Replies that differ, such as the emote reply with its Status, go through
// Handle with their own log function.
template <class Result, class Reply>
IRPCManager::ReplyCallback<Reply> HandleError(LobbyCallback<Result> callback, std::string_view what)
{
    // The text is copied into a string owned by the lambda, since a string_view doesn't keep its
    // characters alive until the reply comes.
    return Handle<Result, Reply>(std::move(callback), [what = std::string(what)](const Reply& reply) {
        LogError("{0}: {1}", what, EnumName(reply.Result));
    });
}

// An empty tag: it carries no data and exists to select the SetParams overload that adds nothing.
struct PublicLobby {};

// A public join is the request with none of the three parameter kinds set. The overloads below
// each set exactly one, and the compiler picks among them by type, so a new way of joining needs
// its own parameter type and overload.
void SetParams(Matchmaking::JoinLobbyProto&, PublicLobby) {}
void SetParams(Matchmaking::JoinLobbyProto& request, Matchmaking::JoinLobbyProto_PrivateLobbyParamsProto params)
{
    request.SetPrivateLobbyParams(std::move(params));
}
void SetParams(Matchmaking::JoinLobbyProto& request, Matchmaking::JoinLobbyProto_ExistingLobbyParamsProto params)
{
    request.SetExistingLobbyParams(std::move(params));
}
void SetParams(Matchmaking::JoinLobbyProto& request, Matchmaking::JoinLobbyProto_RemoteLobbyParamsProto params)
{
    request.SetRemoteLobbyParams(std::move(params));
}

} // namespace

void VXMatchmakingService::Describe(TypeBuilder<VXMatchmakingService>& type)
{
    type.Inject(&VXMatchmakingService::m_rpcManager);
}

// The common path of all joins. It fills in what they share, lets SetParams add the part that
// depends on Params, and sends the request. The template is defined in this source file, so it can
// be instantiated only from here unless the definition moves to the header.
template <class Params>
void VXMatchmakingService::Join(Character character, const MapObjectInfo& mapObject, Params params,
                                LobbyCallback<JoinLobbyResult> callback)
{
    Matchmaking::JoinLobbyProto request{.MapObjectId = mapObject.ID,
                                        .MapObjectCenter = VertexProtoExtensions::ToVertexProto(mapObject.Coordinates),
                                        .Character = character};
    // Must come before the send, which moves the request away.
    SetParams(request, std::move(params));
    // A copy for the log function: mapObject is the caller's reference and may be gone by the time
    // a failed reply is logged. Only the ID is needed, so the rest of the map object isn't copied.
    const std::string mapObjectID = mapObject.ID;
    m_rpcManager->Send<Method::JOIN_LOBBY>(
        std::move(request), Handle<JoinLobbyResult, Matchmaking::JoinLobbyOutProto>(
                                std::move(callback), [mapObjectID](const Matchmaking::JoinLobbyOutProto& reply) {
                                    LogError("Error joining lobby at map object '{0}': {1}", mapObjectID,
                                             EnumName(reply.Result));
                                }));
}

void VXMatchmakingService::JoinPublicLobby(Character character, const MapObjectInfo& mapObject,
                                           LobbyCallback<JoinLobbyResult> callback)
{
    Join(character, mapObject, PublicLobby{}, std::move(callback));
}

void VXMatchmakingService::JoinPrivateLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                                            LobbyCallback<JoinLobbyResult> callback)
{
    // Joining by code names a lobby that already exists, so this uses the existing-lobby
    // parameters. The private-lobby parameters are for creating one, in CreatePrivateLobby.
    Join(character, mapObject, Matchmaking::JoinLobbyProto_ExistingLobbyParamsProto{.LobbyId = lobbyID.Values},
         std::move(callback));
}

void VXMatchmakingService::JoinRemoteLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                                           LobbyCallback<JoinLobbyResult> callback)
{
    // Carries the same lobby ID values as a join by code, but under a different parameter type,
    // which is how the server can tell the two apart.
    Join(character, mapObject, Matchmaking::JoinLobbyProto_RemoteLobbyParamsProto{.LobbyId = lobbyID.Values},
         std::move(callback));
}

void VXMatchmakingService::CreatePrivateLobby(Character character, const MapObjectInfo& mapObject,
                                              LobbyCallback<JoinLobbyResult> callback)
{
    // No lobby ID is sent, as the lobby doesn't exist yet; the caller learns of it from the reply,
    // which is the same kind as for the other joins.
    Join(character, mapObject, Matchmaking::JoinLobbyProto_PrivateLobbyParamsProto{.CreatePrivateLobby = true},
         std::move(callback));
}

void VXMatchmakingService::LeaveLobby(const std::string& mapObjectID, const LobbyID& lobbyID,
                                      LobbyCallback<LeaveLobbyResult> callback)
{
    m_rpcManager->Send<Method::LEAVE_LOBBY>(
        {.MapObjectId = mapObjectID, .LobbyId = lobbyID.Values},
        HandleError<LeaveLobbyResult, Matchmaking::LeaveLobbyOutProto>(std::move(callback), "Error leaving lobby"));
}

void VXMatchmakingService::GetLobby(const std::string& mapObjectID, const LobbyID& lobbyID, int64_t lastEmoteLogEntryID,
                                    LobbyCallback<GetLobbyResult> callback)
{
    // The last emote entry ID tells the server which shared emotes the caller has already seen.
    // Passing an older ID than the newest one seen would ask for known emotes again.
    m_rpcManager->Send<Method::GET_LOBBY>(
        {.MapObjectId = mapObjectID, .LobbyId = lobbyID.Values, .LastSharedEmoteLogEntryId = lastEmoteLogEntryID},
        HandleError<GetLobbyResult, Matchmaking::GetLobbyOutProto>(std::move(callback), "Error getting lobby info"));
}

void VXMatchmakingService::SetLobbyCharacter(Character character, const std::string& mapObjectID,
                                             const LobbyID& lobbyID, LobbyCallback<SetLobbyCharacterResult> callback)
{
    m_rpcManager->Send<Method::SET_LOBBY_CHARACTER>(
        {.MapObjectId = mapObjectID, .LobbyId = lobbyID.Values, .Character = character},
        HandleError<SetLobbyCharacterResult, Matchmaking::SetLobbyCharacterOutProto>(std::move(callback),
                                                                                     "Error setting lobby character"));
}

void VXMatchmakingService::SetLobbyPublic(const std::string& mapObjectID, const LobbyID& lobbyID,
                                          LobbyCallback<SetLobbyPublicResult> callback)
{
    m_rpcManager->Send<Method::SET_LOBBY_PUBLIC>({.MapObjectId = mapObjectID, .LobbyId = lobbyID.Values},
                                                 HandleError<SetLobbyPublicResult, Matchmaking::SetLobbyPublicOutProto>(
                                                     std::move(callback), "Error setting lobby public"));
}

void VXMatchmakingService::SetPlayerReady(const std::string& mapObjectID, const LobbyID& lobbyID,
                                          LobbyCallback<SetLobbyPlayerReadyResult> callback)
{
    // Uses Handle instead of HandleError because a refusal is logged at info level, not as an
    // error.
    m_rpcManager->Send<Method::SET_LOBBY_PLAYER_READY>(
        {.MapObjectId = mapObjectID, .LobbyId = lobbyID.Values},
        Handle<SetLobbyPlayerReadyResult, Matchmaking::SetLobbyPlayerReadyOutProto>(
            std::move(callback), [](const Matchmaking::SetLobbyPlayerReadyOutProto& reply) {
                LogInfo("Failed to set lobby player ready: {0}", EnumName(reply.Result));
            }));
}

namespace {

// Builds the request for one player. Single and batch invitations both use it, so they can't drift
// apart in what they send.
Matchmaking::InvitePlayerToLobbyProto Invitation(const std::string& codename, const MapObjectInfo& mapObject,
                                                 const LobbyID& lobbyID)
{
    return {.MapObjectId = mapObject.ID,
            .MapObjectCenter = VertexProtoExtensions::ToVertexProto(mapObject.Coordinates),
            .LobbyId = lobbyID.Values,
            .Codename = codename};
}

IRPCManager::ReplyCallback<Matchmaking::InvitePlayerToLobbyOutProto>
HandleInvitation(const std::string& codename, LobbyCallback<InvitePlayerToLobbyResult> callback)
{
    // The codename is captured by value, so that each reply of a batch logs the player it belongs
    // to, even after the caller's list is gone.
    return Handle<InvitePlayerToLobbyResult, Matchmaking::InvitePlayerToLobbyOutProto>(
        std::move(callback), [codename](const Matchmaking::InvitePlayerToLobbyOutProto& reply) {
            LogInfo("Failed to invite player '{0}' to lobby: {1}", codename, EnumName(reply.Result));
        });
}

} // namespace

void VXMatchmakingService::InvitePlayerToLobby(const std::string& codename, const MapObjectInfo& mapObject,
                                               const LobbyID& lobbyID,
                                               LobbyCallback<InvitePlayerToLobbyResult> callback)
{
    // The request is created first and then sent as an object, the same form that the batch below
    // collects.
    m_rpcManager->Send(m_rpcManager->CreateActionRequest<Method::INVITE_PLAYER_TO_LOBBY>(
        Invitation(codename, mapObject, lobbyID), HandleInvitation(codename, std::move(callback))));
}

void VXMatchmakingService::InvitePlayersToLobby(const std::vector<std::string>& codenames,
                                                const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                                                LobbyCallback<InvitePlayerToLobbyResult> callback)
{
    // With no players nothing is sent and the callback never runs, so a caller must not wait for
    // it after passing an empty list.
    if (codenames.empty())
        return;
    std::vector<ActionRequestPtr> batch;
    // Each request gets its own copy of the callback; moving it would leave nothing for the second
    // player. Three codenames make three requests, and the callback runs for each reply, not once
    // for the whole batch.
    for (const std::string& codename : codenames)
        batch.push_back(m_rpcManager->CreateActionRequest<Method::INVITE_PLAYER_TO_LOBBY>(
            Invitation(codename, mapObject, lobbyID), HandleInvitation(codename, callback)));
    m_rpcManager->Send(std::move(batch), true);
}

void VXMatchmakingService::GetRaidPassAvailability(LobbyCallback<CheckDailyPassResult> callback)
{
    m_rpcManager->Send<Method::CHECK_DAILY_PASS>({.PassType = Matchmaking::DailyPassType::DAILY_PASS_TYPE_RAID},
                                                 HandleError<CheckDailyPassResult, Matchmaking::CheckDailyPassOutProto>(
                                                     std::move(callback), "GetRaidPassAvailability failed"));
}

void VXMatchmakingService::SendLobbyEmote(const std::string& mapObjectID, const LobbyID& lobbyID,
                                          Protos::Emote::EmoteType emote, int64_t lastEmoteLogEntryID,
                                          const std::string& receiverCodename,
                                          LobbyCallback<SendLobbyEmoteResult> callback)
{
    Protos::Emote::SendLobbyEmoteProto request{.MapObjectId = mapObjectID,
                                               .LobbyId = lobbyID.Values,
                                               .Emote = emote,
                                               .LastSharedEmoteLogEntryId = lastEmoteLogEntryID};
    // The receiver is set only when there is one. An empty codename leaves the field unset, which
    // addresses the emote to the whole lobby.
    if (!receiverCodename.empty())
        request.ReceiverCodename = receiverCodename;
    // This reply reports its outcome in Status, not Result, so HandleError would not compile for
    // it.
    m_rpcManager->Send<Method::SEND_LOBBY_EMOTE>(
        std::move(request), Handle<SendLobbyEmoteResult, Protos::Emote::SendLobbyEmoteOutProto>(
                                std::move(callback), [](const Protos::Emote::SendLobbyEmoteOutProto& reply) {
                                    LogInfo("Failed to send lobby emote ready: {0}", EnumName(reply.Status));
                                }));
}

} // namespace Tavro

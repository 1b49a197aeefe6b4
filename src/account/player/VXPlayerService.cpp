/*
 * Translates the player's account operations into server calls. A typical method fills a request
 * message, sends it through the RPC manager, logs a status other than success and hands the caller
 * a result built from the reply. Some requests are also offered unsent, so that they can go out in
 * a batch; the sending variants are built on these and therefore behave the same. The service
 * keeps no player data: storing what a reply brings is left to the callback. Saving preferences is
 * the exception in form, since it reads the raw response in order to report transport failures
 * too.
 */
#include "account/player/VXPlayerService.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/progression/PlayerSummary.h"
#include "account/player/PlayerResults.h"
#include "core/api/rpc/IRPCManager.h"
#include "core/options/BuildInfo.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/player/PlayerGlobalSummaryRpc.h"
#include "protocol/playerpreferences/PlayerPreferences.h"
#include "protocol/playerpreferences/PlayerPreferencesRpc.h"
#include "protocol/safetywarning/SafetyWarningRpc.h"
#include "protocol/sample/PrivacypolicyRpc.h"
#include "protocol/telemetry/CorvaneClientDevice.h"
#include "protocol/termsofuse/TermsOfUseRpc.h"
#include "protocol/tutorial/TutorialRpc.h"

namespace Tavro {

namespace {

using namespace Protos::Sample;
using namespace Protos::Player;
using Protos::Method;
using Protos::PlayerPreferences::SetPlayerPreferencesOutProto;
using Protos::PlayerPreferences::SetPlayerPreferencesProto;

// Lets callers leave the callback out: an empty one is skipped, so the methods below need no check
// of their own.
template <class Result>
void Answer(const Callback<void(const Result&)>& callback, const Result& result)
{
    if (callback)
        callback(result);
}

/// The transport's verdict on one request of a batch.
Quarnix::RpcStatus TransportStatus(const Quarnix::ResponseFuture& future)
{
    // Value throws when the request failed in transport, and the exception then carries the
    // status. Catching it here gives callers one plain status for both cases.
    try {
        return future.Value().RpcStatus();
    } catch (const Quarnix::RpcException& error) {
        return error.Status();
    }
}

/// Whether a delivered reply says that the server kept the preferences.
bool IsSaved(const Quarnix::IActionResponse& response)
{
    // Parsing can throw on a malformed reply. Such a reply counts as not saved, because nothing
    // shows that the server kept the change.
    try {
        const auto reply = SetPlayerPreferencesOutProto::Parse(response.CodedInputStream());
        // A reply can arrive intact and still refuse the change, so the transport's success alone
        // is not enough.
        if (reply.Status != SetPlayerPreferencesOutProto::Types::Status::SUCCESS)
            LogError("{} was refused: {}", Method::SET_PLAYER_PREFERENCES, reply.Status);
        return reply.Status == SetPlayerPreferencesOutProto::Types::Status::SUCCESS;
    } catch (const Protocol::DecodeError& error) {
        LogError("{} got a reply that does not decode: {}", Method::SET_PLAYER_PREFERENCES, error.what());
        return false;
    }
}

} // namespace

void VXPlayerService::Describe(TypeBuilder<VXPlayerService>& type)
{
    // The build info may be absent; the player request then treats the build like a release build.
    type.Inject(&VXPlayerService::m_rpcManager).Inject(&VXPlayerService::m_buildInfo, Optional);
}

void VXPlayerService::AcceptPrivacyPolicy(Callback<void(PrivacyStatus)> callback)
{
    m_rpcManager->Send<Method::ACCEPT_PRIVACY_POLICY>(
        AcceptPrivacyPolicyProto{},
        // Unlike the results below, the status goes straight to the callback: an empty one does nothing when called.
        {this, [callback](const AcceptPrivacyPolicyOutProto& reply) { callback(reply.Status); }});
}

void VXPlayerService::SetCodename(const std::string& desiredCodename, Callback<void(const SetCodenameResult&)> callback)
{
    // An empty name is refused without a round trip. The callback then runs before this method
    // returns, whereas otherwise it runs when the reply arrives.
    if (desiredCodename.empty()) {
        Answer(callback, SetCodenameResult(SetCodenameOutProto::Types::Status::ERROR_INVALID_CODENAME));
        return;
    }
    // The name is copied into the lambda because the log line needs it after the caller's string
    // may be gone.
    m_rpcManager->Send<Method::SET_CODENAME>(SetCodenameProto{.DesiredCodename = desiredCodename},
                                             {this, [desiredCodename, callback](const SetCodenameOutProto& reply) {
                                                  if (reply.Status != SetCodenameOutProto::Types::Status::SUCCESS)
                                                      LogError("Failed setting player codename to '{}': {}",
                                                               desiredCodename, reply.Status);
                                                  // The result goes out for refused names as well, so
                                                  // the caller learns the reason from its status.
                                                  Answer(callback, SetCodenameResult(reply));
                                              }});
}

// The portrait is captured only for the log line; the caller gets nothing but the status and has
// to remember which portrait it asked for.
void VXPlayerService::SetAvatarPortrait(AvatarPortrait portrait,
                                        Callback<void(const SetAvatarPortraitResult&)> callback)
{
    m_rpcManager->Send<Method::SET_AVATAR_PORTRAIT>(
        SetAvatarPortraitProto{.AvatarPortrait = portrait},
        {this, [portrait, callback](const SetAvatarPortraitOutProto& reply) {
             if (reply.Status != SetAvatarPortraitOutProto::Types::Status::SUCCESS)
                 LogError("Failed setting player portrait to `{}`: {}", portrait, reply.Status);
             Answer(callback, SetAvatarPortraitResult(reply));
         }});
}

// Sends the request that CreateGetAvatarPortraitsRequest builds, so logging and the answer are the
// same on both paths.
void VXPlayerService::UpdatePlayerAvatarIcons(Callback<void(const GetAvatarPortraitsResult&)> callback)
{
    m_rpcManager->Send(CreateGetAvatarPortraitsRequest(std::move(callback)));
}

std::shared_ptr<Quarnix::IActionRequest>
VXPlayerService::CreateGetAvatarPortraitsRequest(Callback<void(const GetAvatarPortraitsResult&)> callback)
{
    // Only creates the request. Nothing reaches the server, and the callback does not run, until
    // someone sends what is returned.
    return m_rpcManager->CreateActionRequest<Method::GET_AVATAR_PORTRAITS>(
        GetAvatarPortraitsProto{}, {this, [callback](const GetAvatarPortraitsOutProto& reply) {
                                        if (reply.Status != GetAvatarPortraitsOutProto::Types::Status::SUCCESS)
                                            LogError("Failed getting portraits: {}", reply.Status);
                                        Answer(callback, GetAvatarPortraitsResult(reply));
                                    }});
}

void VXPlayerService::GetPlayerGlobalSummary(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                             const std::string& mapObjectID,
                                             Callback<void(const GetPlayerGlobalSummaryResult&)> callback)
{
    GetPlayerGlobalSummaryProto request{.Codename = codename};
    // Names the map object where the codename was seen, with its position in degrees, as the
    // source of the question.
    request.SetCodenameSourceMapObject({
        .MapObjectId = mapObjectID,
        .MapObjectCenter = Protos::Map::VertexProto{.LatDegrees = latLng.Latitude, .LngDegrees = latLng.Longitude},
    });
    // A status other than success is not logged here; the caller finds it in the result.
    m_rpcManager->Send<Method::GET_PLAYER_GLOBAL_SUMMARY>(
        std::move(request), {this, [callback](const GetPlayerGlobalSummaryOutProto& reply) {
                                 Answer(callback, GetPlayerGlobalSummaryResult(reply));
                             }});
}

// The immediate form of CreateGetOrCreatePlayerRequest, for callers that do not batch.
void VXPlayerService::GetOrCreatePlayer(const PlayerLocaleProto& locale, const DeviceInfo& deviceInfo,
                                        Callback<void(const GetOrCreatePlayerResult&)> callback)
{
    m_rpcManager->Send(CreateGetOrCreatePlayerRequest(locale, deviceInfo, std::move(callback)));
}

std::shared_ptr<Quarnix::IActionRequest>
VXPlayerService::CreateGetOrCreatePlayerRequest(const PlayerLocaleProto& locale, const DeviceInfo& deviceInfo,
                                                Callback<void(const GetOrCreatePlayerResult&)> callback)
{
    // CreateIfNeeded makes one call serve new and returning players; the reply's WasCreated tells
    // which it was. OptOut is true only when build info is present and says that this is not a
    // release build, so without build info it is false.
    GetOrCreatePlayerProto request{
        .CreateIfNeeded = true,
        .PlayerLocale = locale,
        .ClientDeviceInfo = deviceInfo,
        .OptOut = m_buildInfo && !m_buildInfo->IsReleaseBuild(),
    };
    return m_rpcManager->CreateActionRequest<Method::GET_OR_CREATE_PLAYER>(
        std::move(request), {this, [callback](const GetOrCreatePlayerOutProto& reply) {
                                 // A failure is logged and still answered, which PlayerManager
                                 // relies on to announce a failed login.
                                 if (reply.Status != GetOrCreatePlayerOutProto::Types::Status::SUCCESS)
                                     LogError("Failed to Get or Create player: {}", reply.Status);
                                 Answer(callback, GetOrCreatePlayerResult(reply));
                             }});
}

// Sends the full set of preferences, not only what changed, so the caller must pass every flag
// with its intended value.
void VXPlayerService::SetPlayerPreferences(const PlayerPreferences& preferences, SavedCallback callback)
{
    m_rpcManager->Send(GetPlayerPreferencesRequest(preferences, std::move(callback)));
}

// Builds the save request on its own so that AcceptTermsOfUse can put it in a batch. The callback
// gets a plain bool, and the reason for a failure goes only to the log.
std::shared_ptr<Quarnix::IActionRequest>
VXPlayerService::GetPlayerPreferencesRequest(const PlayerPreferences& preferences, SavedCallback callback)
{
    // Saved means delivered and kept: a reply that refuses the change reports false, so that no caller stores it.
    const auto onResponse = [callback](const Quarnix::ResponseFuture& future) {
        // Starts as false, so a transport failure needs only its log line and still reports that
        // nothing was saved.
        bool isSaved = false;
        // The status has to be checked before Value is called below, since Value throws for a
        // failed request.
        if (const Quarnix::RpcStatus status = TransportStatus(future); status != Quarnix::RpcStatus::Success) {
            LogError("{} failed with status {}", Method::SET_PLAYER_PREFERENCES, status);
        } else {
            isSaved = IsSaved(future.Value());
        }
        if (callback)
            callback(isSaved);
    };
    // Takes the response future itself and not a parsed reply, because a request that failed in
    // transport has no reply to parse and must still reach the callback.
    return m_rpcManager->CreateActionRequest<Method::SET_PLAYER_PREFERENCES>(
        {.PlayerPreferences = preferences.ToRaw()}, Quarnix::ResponseCallback(this, onResponse));
}

// Accepts the terms and saves the default preferences in one batch. Each request keeps its own
// callback, so one can fail while the other succeeds, and the caller has to handle both answers.
void VXPlayerService::AcceptTermsOfUse(Callback<void(TermsStatus)> tosResultCallback,
                                       const PlayerPreferences& defaultPlayerPreferences,
                                       SavedCallback playerPreferencesResultCallback)
{
    using Protos::TermsOfUse::AcceptTermsOfUseOutProto;
    // The status goes straight to the callback, as in AcceptPrivacyPolicy, and a refusal is not
    // logged here.
    auto terms = m_rpcManager->CreateActionRequest<Method::ACCEPT_TERMS_OF_USE>(
        Protos::TermsOfUse::AcceptTermsOfUseProto{},
        {this, [tosResultCallback](const AcceptTermsOfUseOutProto& reply) { tosResultCallback(reply.Status); }});
    // The preferences come first in the list and the terms second.
    m_rpcManager->Send(
        {GetPlayerPreferencesRequest(defaultPlayerPreferences, std::move(playerPreferencesResultCallback)),
         std::move(terms)},
        true);
}

void VXPlayerService::AcceptSafetyWarning(Callback<void(SafetyStatus)> callback)
{
    using Protos::SafetyWarning::AcceptSafetyWarningOutProto;
    m_rpcManager->Send<Method::ACCEPT_SAFETY_WARNING>(
        Protos::SafetyWarning::AcceptSafetyWarningProto{},
        {this, [callback](const AcceptSafetyWarningOutProto& reply) {
             // A refusal is logged and still passed on, so the callback has to look at the status
             // and not take being called as acceptance.
             if (reply.Status != AcceptSafetyWarningOutProto::Types::Status::SUCCESS)
                 LogError("Failed accepting safety warning: {}", reply.Status);
             // Checked by hand because this callback takes the bare status by value, which does
             // not match the signature Answer expects.
             if (callback)
                 callback(reply.Status);
         }});
}

void VXPlayerService::CompleteTutorial(PlayerTutorialType tutorialType,
                                       Callback<void(const CompletePlayerTutorialResult&)> callback)
{
    using namespace Protos::Tutorial;
    // The cast carries the number over unchanged, so PlayerTutorialType and the protocol's
    // Tutorial must keep the same values.
    m_rpcManager->Send<Method::COMPLETE_TUTORIAL>(CompleteTutorialProto{.Tutorial = Tutorial(tutorialType)},
                                                  {this, [callback](const CompleteTutorialOutProto& reply) {
                                                       Answer(callback, CompletePlayerTutorialResult(reply));
                                                   }});
}

// The language is captured for the log line alone; the answer holds only the server's verdict.
void VXPlayerService::SetLanguage(Protos::Common::Language language, Callback<void(const SetLanguageResult&)> callback)
{
    m_rpcManager->Send<Method::SET_LANGUAGE>(SetLanguageProto{.Language = language},
                                             {this, [language, callback](const SetLanguageOutProto& reply) {
                                                  if (reply.Status != SetLanguageOutProto::Types::Status::SUCCESS)
                                                      LogError("Failed setting language to `{}`: {}", language,
                                                               reply.Status);
                                                  Answer(callback, SetLanguageResult(reply));
                                              }});
}

// Tells the server that the player has logged in, which is separate from fetching the record.
// PlayerManager calls it without a callback, so a failure then shows only in the log.
void VXPlayerService::LoginPlayer(Callback<void(const LoginPlayerResult&)> callback)
{
    m_rpcManager->Send<Method::LOGIN_PLAYER>(LoginPlayerProto{},
                                             {this, [callback](const LoginPlayerOutProto& reply) {
                                                  if (reply.Status != LoginPlayerOutProto::Types::Status::SUCCESS)
                                                      LogError("Login Player failed: {}", reply.Status);
                                                  Answer(callback, LoginPlayerResult(reply));
                                              }});
}

// The wanted state is captured so that the log can say which way the switch failed. The result may
// also carry the new patrol state, which the caller has to apply.
void VXPlayerService::SetMapPatrolEnabled(bool isEnabled, Callback<void(const SetMapPatrolEnabledResult&)> callback)
{
    m_rpcManager->Send<Method::SET_PLAYER_MAP_PATROL_ENABLED>(
        SetPlayerMapPatrolEnabledProto{.Enabled = isEnabled},
        {this, [isEnabled, callback](const SetPlayerMapPatrolEnabledOutProto& reply) {
             if (reply.Status != SetPlayerMapPatrolEnabledOutProto::Types::Status::SUCCESS)
                 LogError("Failed to set patrol {}: {}", isEnabled ? "Enabled" : "Disabled", reply.Status);
             Answer(callback, SetMapPatrolEnabledResult(reply));
         }});
}

// Reports the summary as viewed. Like SetMapPatrolEnabled, it answers with a status and perhaps
// the changed patrol state, and applies neither itself.
void VXPlayerService::ViewMapPatrolSummary(Callback<void(const ViewMapPatrolSummaryResult&)> callback)
{
    m_rpcManager->Send<Method::VIEW_PLAYER_MAP_PATROL_SUMMARY>(
        ViewPlayerMapPatrolSummaryProto{},
        {this, [callback](const ViewPlayerMapPatrolSummaryOutProto& reply) {
             if (reply.Status != ViewPlayerMapPatrolSummaryOutProto::Types::Status::SUCCESS)
                 LogError("Failed to view patrol summary: {}", reply.Status);
             Answer(callback, ViewMapPatrolSummaryResult(reply));
         }});
}

} // namespace Tavro

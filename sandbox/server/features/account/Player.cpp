/*
 * Keeps each account's player record and answers the requests that read or change it.
 * GetOrCreatePlayer fills the record and sets its creation time, and a nonzero creation time is
 * what the other handlers take as proof that the player exists. Those for the codename,
 * preferences, terms, privacy policy and tutorials refuse with an error of their own when it is
 * missing. Times are server milliseconds, and several states, such as a running patrol or a valid
 * acceptance, are not stored as flags but worked out by comparing two times.
 */
#include "sandbox/server/features/account/Player.h"
#include "protocol/Protos.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/player/PlayerMapPatrolRpc.h"
#include "protocol/playerpreferences/PlayerPreferencesRpc.h"
#include "protocol/safetywarning/SafetyWarningRpc.h"
#include "protocol/sample/PlayerRpc.h"
#include "protocol/sample/PrivacypolicyRpc.h"
#include "protocol/termsofuse/TermsOfUseRpc.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "sandbox/server/Server.h"
#include "sandbox/server/features/core/ServedSettings.h"

#include <algorithm>

// The player's account record: created on the first request, changed only by what the player asks for.

namespace Sandbox {

namespace {

using namespace Protos::Sample;
using namespace Protos::Player;
using Protos::Method;
using Protos::PlayerPreferences::SetPlayerPreferencesOutProto;
using Protos::PlayerPreferences::SetPlayerPreferencesProto;
using Protos::SafetyWarning::AcceptSafetyWarningOutProto;
using Protos::TermsOfUse::AcceptTermsOfUseOutProto;
using Protos::Tutorial::CompleteTutorialOutProto;

/// Every account's record; it exists once its creation time is set.
ClientPlayerProto& PlayerOf(Call& call)
{
    return call.account.Get<ClientPlayerProto>();
}

bool Exists(Call& call)
{
    return PlayerOf(call).CreationTimeMs != 0;
}

int64_t NowMs(Call& call)
{
    return call.server.Now().ToUnixMilliseconds();
}

// Returns the record, making it first if it is missing and the request allows that. Later calls
// find the creation time set and leave the record as it is.
GetOrCreatePlayerOutProto GetOrCreatePlayer(Call& call, const GetOrCreatePlayerProto& request)
{
    ClientPlayerProto& player = PlayerOf(call);
    // Worked out before the creation time is set, since Exists turns true from then on and
    // WasCreated could no longer be told.
    const bool isCreated = !Exists(call) && request.CreateIfNeeded;
    if (isCreated) {
        player.CreationTimeMs = NowMs(call);
        player.Locale = request.PlayerLocale;
        // Sixteen hexadecimal digits padded with zeros: a hash of 0xabc gives "0000000000000abc".
        // std::hash promises equal results only within one run of a program, so the stored text is
        // the one to use, not a fresh calculation.
        player.PlayerHash = fmt::format("{:016x}", std::hash<std::string>()(call.account.Id()));
        player.HelpshiftUserId = "support-" + call.account.Id();
        // Only a subject with an '@' is taken as an email address; otherwise the field is left
        // alone.
        if (const std::string& subject = call.account.Who().subject; subject.find('@') != std::string::npos)
            player.UserEmail = subject;
        // The tutorial fights that follow the first-time experience are done: the sandbox's map plays no intro,
        // after which their robots would stand, and while they are open the map holds its enemies back.
        using Protos::Tutorial::Tutorial;
        // The positive completion time also makes CompleteTutorial answer that these three are
        // already completed.
        for (const Tutorial fight : {Tutorial::TUTORIAL_POST_FTUE_COMBAT_1, Tutorial::TUTORIAL_POST_FTUE_COMBAT_2,
                                     Tutorial::TUTORIAL_POST_FTUE_COMBAT_3})
            player.CompletedTutorials.insert_or_assign(
                int32_t(fight), Protos::Tutorial::TutorialProto{.Tutorial = fight, .CompletionMs = NowMs(call)});
    }
    // Reached without a record when CreateIfNeeded is false. The rule is tested after creation, so
    // a record made by this call stays in the account even if the answer is UNSET.
    if (!Exists(call) || call.server.State<PlayerRules>()->refusesRecords)
        return {.Status = GetOrCreatePlayerOutProto::Types::Status::UNSET};
    return {.Status = GetOrCreatePlayerOutProto::Types::Status::SUCCESS, .Player = player, .WasCreated = isCreated};
}

/// Letters and digits, at most as many as the social settings allow.
bool IsValidCodename(Call& call, const std::string& codename)
{
    const auto maxLength =
        call.server.State<ServedSettings>()->values.SocialGlobalSettings.OrDefault().CodenameMaxLength;
    // The parameter is unsigned char because std::isalnum is undefined for negative values other
    // than EOF, which a plain char may hold.
    const bool isPlain = std::ranges::all_of(codename, [](unsigned char c) { return std::isalnum(c) != 0; });
    // The empty name needs its own test, as all_of is true for it. A limit of zero or less means
    // no limit; with a limit of 15, a name of 16 characters is refused.
    return !codename.empty() && isPlain && (maxLength <= 0 || std::ssize(codename) <= maxLength);
}

SetCodenameOutProto SetCodename(Call& call, const SetCodenameProto& request)
{
    using Status = SetCodenameOutProto::Types::Status;
    if (!Exists(call) || !IsValidCodename(call, request.DesiredCodename))
        return {.Status = Status::ERROR_INVALID_CODENAME};
    PlayerOf(call).Codename = request.DesiredCodename;
    return {.Status = Status::SUCCESS};
}

SetPlayerPreferencesOutProto SetPreferences(Call& call, const SetPlayerPreferencesProto& request)
{
    using Status = SetPlayerPreferencesOutProto::Types::Status;
    if (!Exists(call))
        return {.Status = Status::ERROR_PLAYER_NOT_FOUND};
    PlayerOf(call).PlayerPreferences = request.PlayerPreferences;
    return {.Status = Status::SUCCESS, .PlayerPreferences = request.PlayerPreferences};
}

AcceptTermsOfUseOutProto AcceptTermsOfUse(Call& call, const Protos::TermsOfUse::AcceptTermsOfUseProto&)
{
    using Status = AcceptTermsOfUseOutProto::Types::Status;
    // Acceptance has to be later than this time, so raising the setting above a player's stored
    // time lets that player accept again.
    const int64_t minimum =
        call.server.State<ServedSettings>()->values.TermsOfUseGlobalSettings.OrDefault().MinAcceptanceTimeMs;
    int64_t& accepted = PlayerOf(call).TermsOfUseAcceptanceTimeMs;
    if (!Exists(call))
        return {.Status = Status::ERROR_INVALID_TIMESTAMP};
    // With a minimum of 1000, a stored 1001 is already accepted, while 1000 is renewed. The strict
    // comparison also lets a first acceptance through when both times are 0.
    if (accepted > minimum)
        return {.Status = Status::ERROR_ALREADY_ACCEPTED_TERMS_OF_USE};
    accepted = NowMs(call);
    return {.Status = Status::SUCCESS};
}

AcceptPrivacyPolicyOutProto AcceptPrivacyPolicy(Call& call, const AcceptPrivacyPolicyProto&)
{
    using Status = AcceptPrivacyPolicyOutProto::Types::Status;
    // Follows the same rule as the terms of use, with a minimum and a stored time of its own.
    const int64_t minimum =
        int64_t(call.server.State<ServedSettings>()->values.PrivacyPolicySettings.OrDefault().WorldwideMinTimestampMs);
    int64_t& accepted = PlayerOf(call).PrivacyPolicyAcceptanceTimeMs;
    if (!Exists(call))
        return {.Status = Status::ERROR_INVALID_TIMESTAMP};
    if (accepted > minimum)
        return {.Status = Status::ERROR_ALREADY_ACCEPTED_PRIVACY_POLICY};
    accepted = NowMs(call);
    return {.Status = Status::SUCCESS};
}

// Stores nothing and needs no record, so it succeeds however often it is called.
AcceptSafetyWarningOutProto AcceptSafetyWarning(Call&, const Protos::SafetyWarning::AcceptSafetyWarningProto&)
{
    return {.Status = AcceptSafetyWarningOutProto::Types::Status::SUCCESS};
}

// Only reports whether the record exists; it does not create one, so GetOrCreatePlayer has to come
// first.
LoginPlayerOutProto LoginPlayer(Call& call, const LoginPlayerProto&)
{
    using Status = LoginPlayerOutProto::Types::Status;
    return {.Status = Exists(call) ? Status::SUCCESS : Status::UNSET};
}

// Changes the language alone; the rest of the locale taken at creation stays.
SetLanguageOutProto SetLanguage(Call& call, const SetLanguageProto& request)
{
    using Status = SetLanguageOutProto::Types::Status;
    PlayerLocaleProto& locale = PlayerOf(call).Locale.Mutable();
    if (locale.Language == request.Language)
        return {.Status = Status::ERROR_LANGUAGE_ALREADY_SET};
    locale.Language = request.Language;
    return {.Status = Status::SUCCESS};
}

CompleteTutorialOutProto CompleteTutorial(Call& call, const Protos::Tutorial::CompleteTutorialProto& request)
{
    using Status = CompleteTutorialOutProto::Types::Status;
    auto& completed = PlayerOf(call).CompletedTutorials;
    const int32_t key = int32_t(request.Tutorial);
    if (!Exists(call) || key <= 0)
        return {.Status = Status::ERROR_INVALID_TUTORIAL};
    // An entry without a completion time is still open, and is replaced below.
    if (const auto* tutorial = completed.TryGet(key); tutorial && tutorial->CompletionMs > 0)
        return {.Status = Status::ERROR_TUTORIAL_ALREADY_COMPLETED};
    // One record serves both the account and the reply, so the two carry the same completion time.
    const Protos::Tutorial::TutorialProto record{.Tutorial = request.Tutorial, .CompletionMs = NowMs(call)};
    completed.insert_or_assign(key, record);
    return {.Status = Status::SUCCESS, .CompletedTutorial = record};
}

SetPlayerMapPatrolEnabledOutProto SetPatrolEnabled(Call& call, const SetPlayerMapPatrolEnabledProto& request)
{
    PlayerMapPatrolProto& patrol = PlayerOf(call).PlayerMapPatrol.Mutable();
    // A patrol runs while its start is later than its end. From 0 and 0 it is off; enabled at 1000
    // it is on, as 1000 > 0; disabled at 1500 it is off again, as 1000 < 1500.
    const bool isEnabled = patrol.PatrolStartMs > patrol.PatrolEndMs;
    // Asking for the state that already holds changes no time and no session id, and still
    // succeeds.
    if (request.Enabled != isEnabled) {
        (request.Enabled ? patrol.PatrolStartMs : patrol.PatrolEndMs) = NowMs(call);
        // Only a start raises the id, so the end of a patrol keeps the id it began with.
        patrol.PatrolSessionId += request.Enabled ? 1 : 0;
        // A new patrol counts its beacons from none; the sandbox's player walks no recorded distance.
        if (request.Enabled)
            patrol.PatrolSummaryStats = Protos::Player::PlayerMapPatrolSummaryStatsProto{};
    }
    return {.Status = SetPlayerMapPatrolEnabledOutProto::Types::Status::SUCCESS, .PlayerMapPatrol = patrol};
}

ViewPlayerMapPatrolSummaryOutProto ViewPatrolSummary(Call& call, const ViewPlayerMapPatrolSummaryProto&)
{
    using Status = ViewPlayerMapPatrolSummaryOutProto::Types::Status;
    PlayerMapPatrolProto& patrol = PlayerOf(call).PlayerMapPatrol.Mutable();
    if (patrol.PatrolStartMs > patrol.PatrolEndMs)
        return {.Status = Status::ERROR_PATROL_ENABLED};
    // A patrol that ended at 1500 and was viewed at 1600 is refused a second time, until a later
    // patrol ends after 1600. A player who has never patrolled has 0 and 0 and gets this answer
    // too.
    if (patrol.PatrolSummaryViewedMs >= patrol.PatrolEndMs)
        return {.Status = Status::ERROR_ALREADY_VIEWED};
    patrol.PatrolSummaryViewedMs = NowMs(call);
    return {.Status = Status::SUCCESS, .PlayerMapPatrol = patrol};
}

const Server::Feature PLAYER([](Server& server) {
    server.On<Method::GET_OR_CREATE_PLAYER>(&GetOrCreatePlayer);
    server.On<Method::SET_CODENAME>(&SetCodename);
    server.On<Method::SET_PLAYER_PREFERENCES>(&SetPreferences);
    server.On<Method::ACCEPT_TERMS_OF_USE>(&AcceptTermsOfUse);
    server.On<Method::ACCEPT_PRIVACY_POLICY>(&AcceptPrivacyPolicy);
    server.On<Method::ACCEPT_SAFETY_WARNING>(&AcceptSafetyWarning);
    server.On<Method::LOGIN_PLAYER>(&LoginPlayer);
    server.On<Method::SET_LANGUAGE>(&SetLanguage);
    server.On<Method::COMPLETE_TUTORIAL>(&CompleteTutorial);
    server.On<Method::SET_PLAYER_MAP_PATROL_ENABLED>(&SetPatrolEnabled);
    server.On<Method::VIEW_PLAYER_MAP_PATROL_SUMMARY>(&ViewPatrolSummary);
});

} // namespace

} // namespace Sandbox

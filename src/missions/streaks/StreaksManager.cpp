/*
 * Fetches the streak missions, caches the last good list and answers questions about a single
 * streak from it. Requests run from StreaksManager through IStreaksService to the RPC, and the
 * reply comes back as a GetStreaksResult. Both availability checks share Check, which finds the
 * streak and hands it to a static predicate, so the rules can be read apart from the fetching.
 * Turning in a mission and offering the login bonus start with a refreshed check, so neither acts
 * on the cached list. A successful login sets off the bonus through LoginBonusPresenter.
 */
#include "missions/streaks/StreaksManager.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/messages/IQueuedMessageManager.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "missions/MissionResults.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/streaks/StreakScreens.h"
#include "protocol/mission/MissionRpc.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

namespace {

using Method = Protos::Method;
using Protos::Mission::GetStreakMissionsOutProto;
using StreaksStatus = GetStreakMissionsOutProto::Types::Status;
using MissionState = Protos::Mission::MissionProto::Types::MissionState;

// A reply without missions leaves the optional unset instead of holding an empty list, so callers
// have to test MissionDetails before reading it.
GetStreaksResult ResultOf(const GetStreakMissionsOutProto& reply)
{
    GetStreaksResult result{.Status = reply.Status};
    if (!reply.Missions.empty()) {
        result.MissionDetails.emplace();
        for (const auto& details : reply.Missions)
            result.MissionDetails->emplace_back(details);
    }
    return result;
}

} // namespace

void VXStreaksService::Describe(TypeBuilder<VXStreaksService>& type)
{
    type.Inject(&VXStreaksService::m_rpcManager);
}

void VXStreaksService::GetStreaks(Callback<void(const GetStreaksResult&)> resultCallback)
{
    m_rpcManager->Send<Method::GET_STREAK_MISSIONS>(
        {}, Unowned([resultCallback](const GetStreakMissionsOutProto& reply) {
            // A failure is logged and still passed on, since the caller waits for an answer and
            // reads the status itself.
            if (reply.Status != StreaksStatus::SUCCESS)
                LogError("Failed to Get Streak Missions: {0}", reply.Status);
            if (resultCallback)
                resultCallback(ResultOf(reply));
        }));
}

void StreaksManager::Describe(TypeBuilder<StreaksManager>& type)
{
    type.Inject(&StreaksManager::m_streaksService)
        .Inject(&StreaksManager::m_narrativeManager)
        .Inject(&StreaksManager::m_uiWindow, Optional)
        .Inject(&StreaksManager::m_queuedMessageManager, Optional);
}

void StreaksManager::PresentLoginBonusView()
{
    // Asks with a refresh, so the server's present answer decides whether the screen is queued.
    CheckRewardsAvailable(
        m_missionTemplateID,
        {this,
         [this](const std::optional<MissionDetails>& details, bool available) {
             if (!available || !m_queuedMessageManager)
                 return;
             // Queued rather than presented at once; the details are captured by value because the
             // message may run after this callback has returned.
             m_queuedMessageManager->QueueMessage(
                 MessagePriorityType::LoginBonus,
                 {this, [this, details] {
                      m_uiWindow->Present<LoginStreaksViewController>(
                          true, {this, [details](LoginStreaksViewController& screen) { screen.Prepare(details); }});
                  }});
         }},
        true);
}

void LoginBonusPresenter::Describe(TypeBuilder<LoginBonusPresenter>& type)
{
    // The first-time state is optional: when none is bound, OnSignalFired goes straight on to the
    // login bonus.
    type.Inject(&LoginBonusPresenter::m_streaksManager).Inject(&LoginBonusPresenter::m_ftueState, Optional);
}

void LoginBonusPresenter::OnSignalFired(const LoginDidSucceedSignal&)
{
    // A new player meets the streak once the first-time experience is over, not in the middle of it.
    if (m_ftueState && m_ftueState->FTUEIsActive())
        return;
    m_streaksManager->PresentLoginBonusView();
}

void StreaksManager::GetStreaks(Callback<void(const GetStreaksResult&)> resultCallback)
{
    m_streaksService->GetStreaks({this, [this, resultCallback](const GetStreaksResult& result) {
                                      // Only a success replaces the cache, so a failed request
                                      // keeps the previous list. A success without missions does
                                      // clear it. The cache is updated before the callback runs,
                                      // so a callback may query it with refreshStreaks false and
                                      // get this reply.
                                      if (result.Status == StreaksStatus::SUCCESS)
                                          m_streakMissionsDetails = result.MissionDetails;
                                      if (resultCallback)
                                          resultCallback(result);
                                  }});
}

// Matches by substring, so asking for "DAILY" would find "MISSION_DAILY_A", and the order of the
// list decides between several matches. The pointer leads into the list given and is valid only as
// long as that list is unchanged; null means no list or no match.
const MissionDetails* StreaksManager::FindStreak(const std::string& missionTemplateID,
                                                 const std::optional<std::vector<MissionDetails>>& list)
{
    if (!list)
        return nullptr;
    const auto found = std::ranges::find_if(*list, [&](const MissionDetails& details) {
        return details.Mission && details.Mission->Proto.MissionTemplateId.find(missionTemplateID) != std::string::npos;
    });
    return found != list->end() ? &*found : nullptr;
}

// Looks at the first success progression only. The step is ready from the exact millisecond of
// NextUpdateMs onward, and a missing streak, mission or progression counts as not ready.
bool StreaksManager::IsNextTierReady(const MissionDetails* streak)
{
    if (!streak || !streak->Mission || streak->Mission->Proto.SuccessProgressions.empty())
        return false;
    // The device's clock, not the server's.
    return Time::UtcNow().ToUnixMilliseconds() >= streak->Mission->Proto.SuccessProgressions.front().NextUpdateMs;
}

// CurrentValue counts steps from 1, while the tiers are indexed from 0. With EndValue 7 and
// CurrentValue 3, the answer is tiers[2].Available. With CurrentValue 7 the tiers are not read and
// the mission's state must be SUCCESS. Values of 0 or 8 lie outside the streak and give false.
bool StreaksManager::AreRewardsAvailable(const MissionDetails* streak)
{
    if (!streak || !streak->Mission || streak->Mission->Proto.SuccessProgressions.empty())
        return false;
    const auto& progression = streak->Mission->Proto.SuccessProgressions.front();
    const int32_t current = progression.CurrentValue;
    if (current < 1 || current > progression.EndValue)
        return false;
    if (current == progression.EndValue)
        return streak->Mission->Proto.State == MissionState::SUCCESS;
    const auto& tiers = progression.RewardTiers;
    // A reply with fewer tiers than steps has nothing waiting at a step it left out.
    return current - 1 < std::ssize(tiers) && tiers[current - 1].Available;
}

void StreaksManager::CheckNextTierReady(const std::string& missionTemplateID, StreakCallback callback,
                                        bool refreshStreaks)
{
    Check(missionTemplateID, std::move(callback), refreshStreaks, &IsNextTierReady);
}

void StreaksManager::CheckRewardsAvailable(const std::string& missionTemplateID, StreakCallback callback,
                                           bool refreshStreaks)
{
    Check(missionTemplateID, std::move(callback), refreshStreaks, &AreRewardsAvailable);
}

void StreaksManager::Check(const std::string& missionTemplateID, StreakCallback callback, bool refreshStreaks,
                           bool (*evaluate)(const MissionDetails*))
{
    // The streak is copied into the optional before the callback runs, so a callback that
    // refreshes the cache does not pull its own argument away. Without a match the callback still
    // runs, with nullopt and the predicate's answer for null.
    const auto answer = [missionTemplateID, callback,
                         evaluate](const std::optional<std::vector<MissionDetails>>& list) {
        const MissionDetails* streak = FindStreak(missionTemplateID, list);
        if (callback)
            callback(streak ? std::optional(*streak) : std::nullopt, evaluate(streak));
    };
    // The cached path calls back before Check returns, and finds no streak until a first fetch has
    // succeeded.
    if (!refreshStreaks) {
        answer(m_streakMissionsDetails);
        return;
    }
    // A failed or empty refresh finds no streak.
    GetStreaks(Unowned([answer](const GetStreaksResult& result) {
        const bool hasList =
            result.Status == StreaksStatus::SUCCESS && result.MissionDetails && !result.MissionDetails->empty();
        answer(hasList ? result.MissionDetails : std::nullopt);
    }));
}

void StreaksManager::TryTurnInStreakMission(const std::string& missionTemplateID,
                                            Callback<void(const std::vector<Reward>*, bool)> callback,
                                            Callback<void(const std::optional<MissionDetails>&)> onSignalFired)
{
    CheckRewardsAvailable(
        missionTemplateID,
        {this,
         [this, callback, onSignalFired](const std::optional<MissionDetails>& streak, bool isAvailable) {
             // Nothing to turn in is reported as null rewards and false, which tells it apart from
             // an attempt that failed, reported with true below.
             if (!isAvailable || !streak) {
                 if (callback)
                     callback(nullptr, false);
                 return;
             }
             TurnIn(*streak, callback, onSignalFired);
         }},
        true);
}

void StreaksManager::TurnIn(const MissionDetails& streak, Callback<void(const std::vector<Reward>*, bool)> callback,
                            Callback<void(const std::optional<MissionDetails>&)> onSignalFired)
{
    // The streak is captured by value, because the reference given here belongs to the check's
    // callback and the turn-in answers later. The rewards pointer leads into the result, so a
    // receiver that keeps them has to copy them.
    m_narrativeManager->TurnInMission(streak.MissionId,
                                      {this, [streak, callback, onSignalFired](const TurnInMissionResult& result) {
                                           // Made, whether or not it succeeded; the signal follows only success.
                                           if (callback)
                                               callback(&result.Rewards, true);
                                           if (result.DidSucceed() && onSignalFired)
                                               onSignalFired(streak);
                                       }});
}

} // namespace Tavro

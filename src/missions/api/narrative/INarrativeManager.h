#pragma once

#include "engine/object/Callback.h"
#include "missions/api/narrative/NarrativeResults.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"

#include <optional>

namespace Tavro {

class ContactDataDetails;
struct DismissMissionResult;
struct TurnInMissionResult;

/// The hub of the story threads: mirrors the inventory's threads, caches their details, answers the screens, and
/// passes thread and mission actions on to the server.
class INarrativeManager : public virtual Object {
public:
    /// Never asks the server; null when not cached.
    virtual ContactThreadDetailsPtr GetCachedThreadDetails(int64_t threadID) const = 0;
    /// The daily contact's first, then open conversations first, else in the given order.
    virtual std::vector<ContactThreadDetailsPtr>
    GetSortedThreads(const std::vector<ContactThreadDetailsPtr>& threads) const = 0;
    /// Known and past its active time.
    virtual std::optional<ContactThread> TryGetActiveContactThread(int64_t threadID) const = 0;
    /// 0 when no known thread has that mission.
    virtual int64_t GetThreadIDForMission(int64_t missionID) const = 0;
    virtual bool CharacterHasActiveMission(Protos::Common::Character character) const = 0;
    virtual bool CharacterHasActiveThread(const ContactDataDetails& contact) const = 0;
    virtual void GetThreadDetails(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback,
                                  bool forceUpdate) = 0;
    virtual void GetContactDataForCharacter(Protos::Common::Character character,
                                            Callback<void(const std::optional<ContactDataDetails>&)> callback) = 0;
    virtual void GetAllContactDataDetails(Callback<void(const std::vector<ContactDataDetails>&)> callback) = 0;
    virtual void MarkThreadNotificationSeen(int64_t threadID) = 0;
    virtual void MarkThreadsSeen() = 0;
    virtual void MarkCompletedMissionSeen(int64_t threadID) = 0;
    /// `choices` are all the thread's choices, the new one last; the callback also hears a refusal.
    virtual void UpdateThread(int64_t threadID, std::vector<int32_t> choices, int32_t choiceIndex,
                              Callback<void(const UpdateContactThreadResult&)> callback) = 0;
    virtual void CompleteThread(int64_t threadID, Callback<void(const CompleteContactThreadResult&)> callback) = 0;
    virtual void DismissMission(int64_t missionId, Callback<void(const DismissMissionResult&)> callback) = 0;
    virtual void TurnInMission(int64_t missionId, Callback<void(const TurnInMissionResult&)> callback) = 0;
    /// Completes every thread of this one's template, and this one once more.
    virtual void CompleteThreadsWithSameTemplateID(int64_t threadID) = 0;
    /// The story offers options: the choice's telemetry starts.
    virtual void OnChoicesPresented(int64_t threadID) = 0;
    virtual void HasAnyNewChatThread(Callback<void(bool)> callback) = 0;
    virtual void HasAnyCompletedMission(Callback<void(bool)> callback, bool includeDailyMissions) = 0;

    /// The choices already made in the story being played, and whether it resumed a saved history; for telemetry.
    virtual int32_t CurrentChoiceIndex() const = 0;
    virtual void SetCurrentChoiceIndex(int32_t index) = 0;
    virtual bool ThreadInterrupted() const = 0;
    virtual void SetThreadInterrupted(bool interrupted) = 0;
};

} // namespace Tavro

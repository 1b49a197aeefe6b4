#pragma once

#include "engine/object/Callback.h"
#include "missions/api/narrative/NarrativeResults.h"

namespace Tavro {

struct DismissMissionResult;
struct StartMissionResult;
struct TurnInMissionResult;

/// The server's story threads and the missions that belong to them. It keeps nothing.
class INarrativeService : public virtual Object {
public:
    /// Always calls back.
    virtual void StartThread(int64_t threadID, Callback<void(const StartContactThreadResult&)> callback) = 0;
    /// Calls back with the result, whatever its status, so that a caller waiting for it can let go.
    virtual void GetContactThreadDetails(std::vector<int64_t> threadIDs,
                                         Callback<void(const GetContactThreadDetailsResult&)> callback) = 0;
    /// `choices` are all the thread's choices, the new one last. Calls back also on a refusal.
    virtual void UpdateThread(int64_t threadID, std::vector<int32_t> choices,
                              Callback<void(const UpdateContactThreadResult&)> callback) = 0;
    /// On success only, with the reply's details or null.
    virtual void MarkThreadSeen(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback) = 0;
    virtual void MarkMissionSeen(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback) = 0;
    /// On success only; a refusal is not logged.
    virtual void CompleteThread(int64_t threadID, Callback<void(const CompleteContactThreadResult&)> callback) = 0;
    /// Always calls back.
    virtual void DismissThread(int64_t threadID, Callback<void(const DismissThreadResult&)> callback) = 0;
    /// On success only.
    virtual void StartMission(int64_t missionID, Callback<void(const StartMissionResult&)> callback) = 0;
    virtual void DismissMission(int64_t missionID, Callback<void(const DismissMissionResult&)> callback) = 0;
    /// Always calls back; a refusal is logged first.
    virtual void TurnInMission(int64_t missionID, Callback<void(const TurnInMissionResult&)> callback) = 0;
};

} // namespace Tavro

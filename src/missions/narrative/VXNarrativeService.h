/*
 * Declares the requests for contact threads and missions, each answered through a callback rather
 * than a return value. Some callbacks run on success only, so a caller must not count on one for
 * every request.
 */
#pragma once

#include "missions/narrative/INarrativeService.h"

namespace Tavro {

class IRPCManager;

/// Sends one request for each thread or mission call and turns the reply into a result.
class VXNarrativeService final : public INarrativeService {
public:
    static void Describe(TypeBuilder<VXNarrativeService>& type);

    void StartThread(int64_t threadID, Callback<void(const StartContactThreadResult&)> callback) override;
    // The IDs are taken by value and moved into the request; a caller that is done with its list
    // can move it in.
    void GetContactThreadDetails(std::vector<int64_t> threadIDs,
                                 Callback<void(const GetContactThreadDetailsResult&)> callback) override;
    void UpdateThread(int64_t threadID, std::vector<int32_t> choices,
                      Callback<void(const UpdateContactThreadResult&)> callback) override;
    void MarkThreadSeen(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback) override;
    // Expects a thread ID although it concerns a mission; StartMission, DismissMission and
    // TurnInMission take mission IDs.
    void MarkMissionSeen(int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback) override;
    void CompleteThread(int64_t threadID, Callback<void(const CompleteContactThreadResult&)> callback) override;
    void DismissThread(int64_t threadID, Callback<void(const DismissThreadResult&)> callback) override;
    void StartMission(int64_t missionID, Callback<void(const StartMissionResult&)> callback) override;
    void DismissMission(int64_t missionID, Callback<void(const DismissMissionResult&)> callback) override;
    void TurnInMission(int64_t missionID, Callback<void(const TurnInMissionResult&)> callback) override;

private:
    // The service's only member: nothing about pending requests is stored, so overlapping calls
    // share no state here.
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro

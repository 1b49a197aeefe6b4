/*
 * Provides a gMock double of the narrative manager and a helper that binds it into a container
 * with one real path left open. By default a call is only recorded and returns the default value
 * of its type. After BindWithServerTurnIns, a mission's turn-in passes from the double to the
 * bound service, while the other methods stay scripted by the test.
 */
#pragma once

#include "di/Container.h"
#include "missions/MissionResults.h"
#include "missions/api/narrative/ContactDataDetails.h"
#include "missions/api/narrative/ContactThread.h"
#include "missions/api/narrative/INarrativeManager.h"
#include "missions/narrative/VXNarrativeService.h"

#include <gmock/gmock.h>

namespace Tavro {

/// For services that pass a thread on to the story hub and need nothing back; the hub itself is tested against the
/// server with its stories (NarrativeTest).
class MockNarrativeManager : public INarrativeManager {
public:
    MOCK_METHOD(ContactThreadDetailsPtr, GetCachedThreadDetails, (int64_t threadID), (const, override));
    MOCK_METHOD(std::vector<ContactThreadDetailsPtr>, GetSortedThreads,
                (const std::vector<ContactThreadDetailsPtr>& threads), (const, override));
    // Without an action this gives an empty optional, so code under test sees no active thread.
    MOCK_METHOD(std::optional<ContactThread>, TryGetActiveContactThread, (int64_t threadID), (const, override));
    MOCK_METHOD(int64_t, GetThreadIDForMission, (int64_t missionID), (const, override));
    MOCK_METHOD(bool, CharacterHasActiveMission, (Protos::Common::Character character), (const, override));
    MOCK_METHOD(bool, CharacterHasActiveThread, (const ContactDataDetails& contact), (const, override));
    // As with the other methods here that take a callback, the double does not run it by itself. A
    // test whose code waits for the answer must set an action that invokes the callback.
    MOCK_METHOD(void, GetThreadDetails,
                (int64_t threadID, Callback<void(const ContactThreadDetailsPtr&)> callback, bool forceUpdate),
                (override));
    MOCK_METHOD(void, GetContactDataForCharacter,
                (Protos::Common::Character character,
                 Callback<void(const std::optional<ContactDataDetails>&)> callback),
                (override));
    MOCK_METHOD(void, GetAllContactDataDetails, (Callback<void(const std::vector<ContactDataDetails>&)> callback),
                (override));
    MOCK_METHOD(void, MarkThreadNotificationSeen, (int64_t threadID), (override));
    MOCK_METHOD(void, MarkThreadsSeen, (), (override));
    MOCK_METHOD(void, MarkCompletedMissionSeen, (int64_t threadID), (override));
    MOCK_METHOD(void, UpdateThread,
                (int64_t threadID, std::vector<int32_t> choices, int32_t choiceIndex,
                 Callback<void(const UpdateContactThreadResult&)> callback),
                (override));
    MOCK_METHOD(void, CompleteThread, (int64_t threadID, Callback<void(const CompleteContactThreadResult&)> callback),
                (override));
    MOCK_METHOD(void, DismissMission, (int64_t missionId, Callback<void(const DismissMissionResult&)> callback),
                (override));
    MOCK_METHOD(void, TurnInMission, (int64_t missionId, Callback<void(const TurnInMissionResult&)> callback),
                (override));
    MOCK_METHOD(void, CompleteThreadsWithSameTemplateID, (int64_t threadID), (override));
    MOCK_METHOD(void, OnChoicesPresented, (int64_t threadID), (override));
    MOCK_METHOD(void, HasAnyNewChatThread, (Callback<void(bool)> callback), (override));
    MOCK_METHOD(void, HasAnyCompletedMission, (Callback<void(bool)> callback, bool includeDailyMissions), (override));
    // Getter and setter are not connected: after SetCurrentChoiceIndex(2) this still returns 0
    // unless the test scripts it. The same holds for ThreadInterrupted and its setter, where the
    // default is false.
    MOCK_METHOD(int32_t, CurrentChoiceIndex, (), (const, override));
    MOCK_METHOD(void, SetCurrentChoiceIndex, (int32_t index), (override));
    MOCK_METHOD(bool, ThreadInterrupted, (), (const, override));
    MOCK_METHOD(void, SetThreadInterrupted, (bool interrupted), (override));
};

/// Binds the double so that a mission's turn-in still reaches the server through the real service, as the hub's does;
/// for screens and managers that turn missions in.
inline void BindWithServerTurnIns(Container& container, MockNarrativeManager& narrative)
{
    // WithInterfaces lets the lambda below find the service as INarrativeService.
    container.Bind<VXNarrativeService>().WithInterfaces();
    // The container is given the caller's own object, so expectations set on it later apply to
    // what the code under test resolves.
    container.BindInstance<INarrativeManager>(narrative);
    // ON_CALL without an argument list matches any arguments and sets no expectation. A test may
    // still add an EXPECT_CALL to count turn-ins, and the forwarding stays in effect unless that
    // expectation brings its own action.
    ON_CALL(narrative, TurnInMission)
        .WillByDefault([root = Ref<Container>(&container)](int64_t missionId,
                                                           Callback<void(const TurnInMissionResult&)> callback) {
            // The service is resolved at the time of the call and not while binding, so this
            // helper can run before the container starts. The callback moves on to the service,
            // and the double itself does not answer.
            root->Resolve<INarrativeService>()->TurnInMission(missionId, std::move(callback));
        });
}

} // namespace Tavro

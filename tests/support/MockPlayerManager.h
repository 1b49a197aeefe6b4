/*
 * Provides a gMock double of the player manager, whose answers come from the actions that a test
 * sets. The methods share no state: a setter records its call but changes nothing that a getter
 * returns, so a test that needs both to agree must script both.
 */
#pragma once

#include "account/api/player/IPlayerManager.h"

#include <gmock/gmock.h>

namespace Tavro {

/// For tests of other services that need a fact or two about the player, or a login that comes and goes at a moment of
/// their choosing; the server gives those only through the whole sign-in and player system (PlayerTest).
class MockPlayerManager : public IPlayerManager {
public:
    // False by default, so the player counts as logged out until the test says otherwise.
    MOCK_METHOD(bool, IsLoggedIn, (), (const, override));
    // gMock has no built-in default for a method that returns a reference. Each such getter that
    // the code under test calls needs an action, for instance ReturnRef, on an object that
    // outlives the call.
    MOCK_METHOD(const std::string&, Codename, (), (const, override));
    MOCK_METHOD(const std::string&, UserEmail, (), (const, override));
    MOCK_METHOD(const std::string&, HelpshiftUserID, (), (const, override));
    MOCK_METHOD(const std::string&, HashedUserID, (), (const, override));
    MOCK_METHOD(Portrait, AvatarPortrait, (), (const, override));
    MOCK_METHOD(const Protos::Player::PlayerLocaleProto&, Locale, (), (const, override));
    MOCK_METHOD(std::vector<PlayerTutorial>, CompletedTutorials, (), (const, override));
    MOCK_METHOD(const std::vector<Portrait>&, UnlockedPortraits, (), (const, override));
    // The type is qualified because the method of the same name hides it inside the class.
    MOCK_METHOD(const Tavro::PlayerPreferences&, PlayerPreferences, (), (const, override));
    MOCK_METHOD(const XpAcceleratorBoost&, AppliedXpBoost, (), (const, override));
    MOCK_METHOD(bool, HasAppliedXpAcceleratorBoost, (), (const, override));
    MOCK_METHOD(int64_t, PrivacyPolicyAcceptanceTimeMs, (), (const, override));
    MOCK_METHOD(int64_t, TermsOfUseAcceptanceTimeMs, (), (const, override));
    MOCK_METHOD(double, TotalKmWalked, (), (const, override));
    // A null pointer by default, as are the two requests created at the end of the class.
    MOCK_METHOD(std::shared_ptr<IPlayerMapPatrolInfo>, PatrolInfo, (), (const, override));
    // The result callback runs only if the test's action invokes it; otherwise the code under test
    // sees a request that stays unanswered.
    MOCK_METHOD(void, SetCodename,
                (const std::string& desiredCodename, Callback<void(const SetCodenameResult&)> resultCallback),
                (override));
    MOCK_METHOD(std::string, GenerateRandomCodename, (), (const, override));
    MOCK_METHOD(void, SetBirthdate, (DateTime desiredBirthdate, Callback<> resultCallback), (override));
    MOCK_METHOD(void, SetAvatarPortrait,
                (Portrait portrait, Callback<void(const SetAvatarPortraitResult&)> resultCallback), (override));
    // The defaults agree, false here and null from TryGetCompletedTutorial, but scripting one does
    // not change the other, nor does a call of CompleteTutorial.
    MOCK_METHOD(bool, HasCompletedTutorial, (PlayerTutorialType tutorialType), (const, override));
    MOCK_METHOD(const PlayerTutorial*, TryGetCompletedTutorial, (PlayerTutorialType tutorialType), (const, override));
    MOCK_METHOD(void, CompleteTutorial, (PlayerTutorialType tutorialType), (override));
    MOCK_METHOD(void, GetPlayerGlobalSummary,
                (const std::string& codename, VeltrixLabs::Client::LatLng latLng, const std::string& mapObjectID,
                 Callback<void(const GetPlayerGlobalSummaryResult&)> callback),
                (override));
    // The preference is named by a pointer to member, so an expectation can match it with the
    // address of the field, in the form &Tavro::PlayerPreferences::field.
    MOCK_METHOD(void, UpdatePreference, (bool Tavro::PlayerPreferences::* flag, bool isEnabled, SavedCallback callback),
                (override));
    MOCK_METHOD(void, SetDefaultPreferences, (const Tavro::PlayerPreferences& playerPreferences), (override));
    MOCK_METHOD(void, SetPatrolInfo, (const Protos::Player::PlayerMapPatrolProto& patrolProto), (override));
    MOCK_METHOD(void, SetMapPatrolEnabled,
                (bool isEnabled, Callback<void(const SetMapPatrolEnabledResult&)> resultCallback), (override));
    MOCK_METHOD(void, SetMapPatrolSummaryViewed, (Callback<void(const ViewMapPatrolSummaryResult&)> resultCallback),
                (override));
    MOCK_METHOD(std::shared_ptr<Quarnix::IActionRequest>, CreateGetOrCreatePlayerRequest, (), (override));
    MOCK_METHOD(std::shared_ptr<Quarnix::IActionRequest>, CreateGetAvatarPortraitsRequest, (), (override));
};

} // namespace Tavro

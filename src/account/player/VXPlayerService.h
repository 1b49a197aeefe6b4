/*
 * Declares the player account service behind IPlayerService: consent, codename, avatar,
 * preferences, tutorial, login and map patrol. Each request takes a callback for its outcome, so a
 * caller reads results there and not from a return value. Three methods return an IActionRequest
 * object as well; each of them has a plain counterpart with the same callback type that returns
 * nothing.
 */
#pragma once

#include "account/api/player/IPlayerService.h"

namespace Tavro {

// Forward declarations are enough here because the class holds both only through Ref; code that
// calls into them needs their full headers.
class BuildInfo;
class IRPCManager;

/// Sends the player's requests through the RPC manager and makes result records of the replies.
class VXPlayerService final : public IPlayerService {
public:
    static void Describe(TypeBuilder<VXPlayerService>& type);

    void AcceptPrivacyPolicy(Callback<void(PrivacyStatus)> callback) override;
    void SetCodename(const std::string& desiredCodename, Callback<void(const SetCodenameResult&)> callback) override;
    void SetAvatarPortrait(Protos::Player::AvatarPortrait portrait,
                           Callback<void(const SetAvatarPortraitResult&)> callback) override;
    void UpdatePlayerAvatarIcons(Callback<void(const GetAvatarPortraitsResult&)> callback) override;
    // Differs from UpdatePlayerAvatarIcons, which takes the same callback, in handing the request
    // object back to the caller.
    std::shared_ptr<Quarnix::IActionRequest>
    CreateGetAvatarPortraitsRequest(Callback<void(const GetAvatarPortraitsResult&)> callback) override;
    void GetPlayerGlobalSummary(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                const std::string& mapObjectID,
                                Callback<void(const GetPlayerGlobalSummaryResult&)> callback) override;
    void GetOrCreatePlayer(const Protos::Player::PlayerLocaleProto& locale, const DeviceInfo& deviceInfo,
                           Callback<void(const GetOrCreatePlayerResult&)> callback) override;
    void SetPlayerPreferences(const PlayerPreferences& preferences, SavedCallback callback) override;
    // Takes the preferences to store and a SavedCallback, just as SetPlayerPreferences does; in
    // spite of its name it does not deliver preferences to the caller.
    std::shared_ptr<Quarnix::IActionRequest> GetPlayerPreferencesRequest(const PlayerPreferences& preferences,
                                                                         SavedCallback callback) override;
    std::shared_ptr<Quarnix::IActionRequest>
    CreateGetOrCreatePlayerRequest(const Protos::Player::PlayerLocaleProto& locale, const DeviceInfo& deviceInfo,
                                   Callback<void(const GetOrCreatePlayerResult&)> callback) override;
    // The two outcomes are reported apart: the first callback gets the terms status, the last one
    // the result for the default preferences passed in between.
    void AcceptTermsOfUse(Callback<void(TermsStatus)> tosResultCallback,
                          const PlayerPreferences& defaultPlayerPreferences,
                          SavedCallback playerPreferencesResultCallback) override;
    void AcceptSafetyWarning(Callback<void(SafetyStatus)> callback) override;
    void CompleteTutorial(PlayerTutorialType tutorialType,
                          Callback<void(const CompletePlayerTutorialResult&)> callback) override;
    void SetLanguage(Protos::Common::Language language, Callback<void(const SetLanguageResult&)> callback) override;
    void LoginPlayer(Callback<void(const LoginPlayerResult&)> callback) override;
    void SetMapPatrolEnabled(bool isEnabled, Callback<void(const SetMapPatrolEnabledResult&)> callback) override;
    void ViewMapPatrolSummary(Callback<void(const ViewMapPatrolSummaryResult&)> callback) override;

private:
    Ref<IRPCManager> m_rpcManager;
    Ref<BuildInfo> m_buildInfo;
};

} // namespace Tavro

/*
 * Declares the manager that other code asks about the player. Getters return the local copy at
 * once and never wait for the server, so before the first successful reply they give the starting
 * values below. Methods that change something on the server take an optional callback and return
 * before the reply is in. The signal handlers drive the refreshes: sign-in and focus ask for the
 * record, and a string bundle update finishes a codename that had to wait for its words.
 */
#pragma once

#include "account/api/player/IPlayerManager.h"
#include "account/api/progression/XpAcceleratorBoost.h"
#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "protocol/common/CorvaneInventoryFwd.h"
#include "protocol/pacewell/ClientPacewellFwd.h"
#include "protocol/player/ClientPlayer.h"
#include "signals/DeviceSignals.h"
#include "signals/ISignalListener.h"
#include "signals/LocalizationSignals.h"
#include "signals/PlayerSignals.h"

namespace Tavro {

class IAuthenticationService;
class IClientDeviceManager;
class IGlobalGameFeatureGateSettings;
class IPlayerService;
class ISocialSettings;
class IStreaksManager;
class IInventoryService;
class LocalizationManager;
class PermissionsManager;
class PlayerMapPatrolInfo;
class SignalBus;

/// Holds the signed-in player's account record for the run: asks the server for it after each sign-in and when the
/// game regains focus, and passes the player's changes on to the server.
class PlayerManager final : public IPlayerManager,
                            public IInitializable,
                            public IDisposable,
                            public ISignalListener<AuthDidSucceedSignal>,
                            public ISignalListener<ApplicationFocusDidChangeSignal>,
                            public ISignalListener<LocalizationStringBundlesDidUpdateSignal> {
public:
    // Number of digits at the end of a generated codename. They count towards the allowed length,
    // so raising this leaves less room for the words.
    static constexpr int CODENAME_RANDOM_NUMBER_DIGIT_COUNT = 4;

    PlayerManager();
    static void Describe(TypeBuilder<PlayerManager>& type);

    void Initialize() override;
    void Dispose() override;
    void OnSignalFired(const AuthDidSucceedSignal& signal) override;
    void OnSignalFired(const ApplicationFocusDidChangeSignal& signal) override;
    void OnSignalFired(const LocalizationStringBundlesDidUpdateSignal& signal) override;

    // True from the first successful get-or-create reply until one fails; it does not tell whether
    // the server's separate login call went through.
    bool IsLoggedIn() const override { return m_isLoggedIn; }
    const std::string& Codename() const override { return m_codename; }
    const std::string& UserEmail() const override { return m_userEmail; }
    const std::string& HelpshiftUserID() const override { return m_helpshiftUserID; }
    const std::string& HashedUserID() const override { return m_hashedUserID; }
    Portrait AvatarPortrait() const override { return m_avatarPortrait; }
    const Protos::Player::PlayerLocaleProto& Locale() const override;
    std::vector<PlayerTutorial> CompletedTutorials() const override;
    // Returned by reference, and the list is rebuilt on an avatar update, so copy it to keep a
    // fixed view.
    const std::vector<Portrait>& UnlockedPortraits() const override { return m_unlockedPortraits; }
    const Tavro::PlayerPreferences& PlayerPreferences() const override { return m_playerPreferences; }
    // Returns the boost even when it is used up or switched off; ask HasAppliedXpAcceleratorBoost
    // whether it counts.
    const XpAcceleratorBoost& AppliedXpBoost() const override { return m_appliedXpBoost; }
    bool HasAppliedXpAcceleratorBoost() const override;
    int64_t PrivacyPolicyAcceptanceTimeMs() const override { return m_privacyPolicyAcceptanceTimeMs; }
    int64_t TermsOfUseAcceptanceTimeMs() const override { return m_termsOfUseAcceptanceTimeMs; }
    double TotalKmWalked() const override { return m_totalKmWalked; }
    std::shared_ptr<IPlayerMapPatrolInfo> PatrolInfo() const override;

    // The new name shows in Codename only after the server has accepted it.
    void SetCodename(const std::string& desiredCodename,
                     Callback<void(const SetCodenameResult&)> resultCallback = {}) override;
    std::string GenerateRandomCodename() const override;
    void SetBirthdate(DateTime desiredBirthdate, Callback<> resultCallback = {}) override;
    void SetAvatarPortrait(Portrait portrait,
                           Callback<void(const SetAvatarPortraitResult&)> resultCallback = {}) override;

    bool HasCompletedTutorial(PlayerTutorialType tutorialType) const override;
    // Null when the record has no entry for the type. The pointer leads into the stored tutorials,
    // which each new record clears, so use it at once and do not keep it.
    const PlayerTutorial* TryGetCompletedTutorial(PlayerTutorialType tutorialType) const override;
    void CompleteTutorial(PlayerTutorialType tutorialType) override;

    void GetPlayerGlobalSummary(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                const std::string& mapObjectID,
                                Callback<void(const GetPlayerGlobalSummaryResult&)> callback) override;

    // The callback gets true when the server saved the change or when there was nothing to change.
    void UpdatePreference(bool Tavro::PlayerPreferences::* flag, bool isEnabled, SavedCallback callback) override;
    void SetDefaultPreferences(const Tavro::PlayerPreferences& playerPreferences) override;

    void SetPatrolInfo(const Protos::Player::PlayerMapPatrolProto& patrolProto) override;
    void SetMapPatrolEnabled(bool isEnabled,
                             Callback<void(const SetMapPatrolEnabledResult&)> resultCallback = {}) override;
    void SetMapPatrolSummaryViewed(Callback<void(const ViewMapPatrolSummaryResult&)> resultCallback = {}) override;

    // For callers that send several requests together. Creating the request sends nothing.
    std::shared_ptr<Quarnix::IActionRequest> CreateGetOrCreatePlayerRequest() override;
    std::shared_ptr<Quarnix::IActionRequest> CreateGetAvatarPortraitsRequest() override;

private:
    void GetOrCreatePlayer();
    void OnGetOrCreatePlayer(const GetOrCreatePlayerResult& result);
    void OnPlayerAvatarsUpdated(const Corvane::SharedProtos::Common::PlayerAvatarsProto& avatars);
    void SetPlayerData(const Protos::Player::ClientPlayerProto& player);
    // Either pointer may be null, which leaves that part of the patrol info as it is. The update
    // signal fires in any case.
    void SetPatrolInfo(const Protos::Player::PlayerMapPatrolProto* patrolProto,
                       const Protos::Pacewell::ClientPacewellProto* pacewell);
    void NameThePlayer();
    std::string RandomWord(const std::string& idPrefix, int characterMaxLength) const;

    Ref<IPlayerService> m_playerService;
    // The one optional dependency, so check it for null before use.
    Ref<IInventoryService> m_inventoryService;
    Ref<IStreaksManager> m_streaksManager;
    Ref<PermissionsManager> m_permissionsManager;
    Ref<IClientDeviceManager> m_clientDeviceManager;
    Ref<SignalBus> m_signalBus;
    Ref<ISocialSettings> m_socialSettings;
    Ref<IGlobalGameFeatureGateSettings> m_globalGameFeatureGateSettings;
    Ref<IAuthenticationService> m_authService;
    Ref<LocalizationManager> m_localizationManager;

    // Decides whether a successful reply runs the login steps or is a mere refresh.
    bool m_isLoggedIn = false;
    std::string m_codename;
    /// A record without a codename arrived before the texts that hold the codename's words.
    bool m_codenameAwaitsWords = false;
    std::string m_userEmail;
    std::string m_helpshiftUserID;
    std::string m_hashedUserID;
    // Has no initial value here; the constructor sets the starting portrait, which stays until an
    // avatar update or an accepted change.
    Portrait m_avatarPortrait;
    // Filled on the first call of Locale, which is const, hence mutable.
    mutable std::optional<Protos::Player::PlayerLocaleProto> m_locale;
    // Holds the tutorials the server has sent, keyed by type. A new record replaces them all,
    // while a completed tutorial adds or replaces one.
    OrderedMap<PlayerTutorialType, PlayerTutorial> m_completedTutorials;
    std::vector<Portrait> m_unlockedPortraits;
    Tavro::PlayerPreferences m_playerPreferences;
    XpAcceleratorBoost m_appliedXpBoost;
    // Both acceptance times are copied from the record alone and stay 0 until one arrives.
    int64_t m_privacyPolicyAcceptanceTimeMs = 0;
    int64_t m_termsOfUseAcceptanceTimeMs = 0;
    // Goes back to 0 when a record comes without Pacewell data.
    double m_totalKmWalked = 0;
    // Shared with callers and signal listeners, so update the object and do not swap it for a new
    // one.
    std::shared_ptr<PlayerMapPatrolInfo> m_patrolInfo;
};

} // namespace Tavro

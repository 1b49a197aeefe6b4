/*
 * Defines the client's requests about the player, with one typed callback for each reply. Most
 * operations return nothing and deliver their outcome later, as a bare status, a result struct or
 * a bool. Three methods instead return the request object, so that the caller decides what to do
 * with it. The service's interface has no getters for player data: what a caller wants to keep, it
 * must take from the callback.
 */
#pragma once

#include "account/api/player/PlayerPreferences.h"
#include "account/api/player/PlayerResultsFwd.h"
#include "engine/object/Callback.h"
#include "map/tiles/kit/LatLng.h"
#include "platform/plugin/Quarnix.h"
#include "protocol/common/LanguageFwd.h"
#include "protocol/player/AvatarFwd.h"
#include "protocol/player/ClientPlayerFwd.h"
#include "protocol/safetywarning/SafetyWarningRpcFwd.h"
#include "protocol/sample/PrivacypolicyRpcFwd.h"
#include "protocol/telemetry/CorvaneClientDeviceFwd.h"
#include "protocol/termsofuse/TermsOfUseRpcFwd.h"

namespace Tavro {

// The fixed int32_t lets the enumeration be passed by value without its header; the definition
// must name the same underlying type.
enum class PlayerTutorialType : int32_t;
struct CompletePlayerTutorialResult;
struct GetPlayerGlobalSummaryResult;

/// The server's player methods: each operation is one request, answered on the main thread. A request that fails in
/// transport calls nothing back, except the preferences update, which then reports false.
class IPlayerService : public virtual Object {
public:
    using PrivacyStatus = Protos::Sample::AcceptPrivacyPolicyOutProto_Status;
    using TermsStatus = Protos::TermsOfUse::AcceptTermsOfUseOutProto_Status;
    using SafetyStatus = Protos::SafetyWarning::AcceptSafetyWarningOutProto_Status;
    using DeviceInfo = Protos::Telemetry::CorvaneClientDeviceInfoProto;
    /// Whether the server kept the new preferences.
    using SavedCallback = Callback<void(bool)>;

    // Hands over only the status, not the whole reply, as the terms of use and the safety warning
    // do too.
    virtual void AcceptPrivacyPolicy(Callback<void(PrivacyStatus)> callback) = 0;
    /// An empty codename is refused here, as ERROR_INVALID_CODENAME.
    virtual void SetCodename(const std::string& desiredCodename,
                             Callback<void(const SetCodenameResult&)> callback = {}) = 0;
    virtual void SetAvatarPortrait(Protos::Player::AvatarPortrait portrait,
                                   Callback<void(const SetAvatarPortraitResult&)> callback = {}) = 0;
    // Sends no icons: it takes only a callback, which gets the same result type as
    // CreateGetAvatarPortraitsRequest.
    virtual void UpdatePlayerAvatarIcons(Callback<void(const GetAvatarPortraitsResult&)> callback = {}) = 0;
    virtual std::shared_ptr<Quarnix::IActionRequest>
    CreateGetAvatarPortraitsRequest(Callback<void(const GetAvatarPortraitsResult&)> callback = {}) = 0;
    virtual void GetPlayerGlobalSummary(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                        const std::string& mapObjectID,
                                        Callback<void(const GetPlayerGlobalSummaryResult&)> callback = {}) = 0;
    // The caller supplies the locale and device details on each call.
    virtual void GetOrCreatePlayer(const Protos::Player::PlayerLocaleProto& locale, const DeviceInfo& deviceInfo,
                                   Callback<void(const GetOrCreatePlayerResult&)> callback = {}) = 0;
    // The preferences go as a whole set. To change one flag, start from a copy of the current
    // values, or the other flags are sent with whatever the object holds.
    virtual void SetPlayerPreferences(const PlayerPreferences& preferences, SavedCallback callback = {}) = 0;
    // The request form of SetPlayerPreferences, with the same arguments. It carries preferences to
    // the server and does not fetch them.
    virtual std::shared_ptr<Quarnix::IActionRequest> GetPlayerPreferencesRequest(const PlayerPreferences& preferences,
                                                                                 SavedCallback callback = {}) = 0;
    // Takes the same arguments as GetOrCreatePlayer but returns the request, as a poller needs.
    virtual std::shared_ptr<Quarnix::IActionRequest>
    CreateGetOrCreatePlayerRequest(const Protos::Player::PlayerLocaleProto& locale, const DeviceInfo& deviceInfo,
                                   Callback<void(const GetOrCreatePlayerResult&)> callback = {}) = 0;
    /// One batch: the default preferences first, then the acceptance.
    virtual void AcceptTermsOfUse(Callback<void(TermsStatus)> tosResultCallback,
                                  const PlayerPreferences& defaultPlayerPreferences,
                                  SavedCallback playerPreferencesResultCallback = {}) = 0;
    // With the callback left out, the caller learns nothing of the outcome.
    virtual void AcceptSafetyWarning(Callback<void(SafetyStatus)> callback = {}) = 0;
    virtual void CompleteTutorial(PlayerTutorialType tutorialType,
                                  Callback<void(const CompletePlayerTutorialResult&)> callback = {}) = 0;
    virtual void SetLanguage(Protos::Common::Language language,
                             Callback<void(const SetLanguageResult&)> callback = {}) = 0;
    virtual void LoginPlayer(Callback<void(const LoginPlayerResult&)> callback = {}) = 0;
    virtual void SetMapPatrolEnabled(bool isEnabled,
                                     Callback<void(const SetMapPatrolEnabledResult&)> callback = {}) = 0;
    virtual void ViewMapPatrolSummary(Callback<void(const ViewMapPatrolSummaryResult&)> callback = {}) = 0;
};

} // namespace Tavro

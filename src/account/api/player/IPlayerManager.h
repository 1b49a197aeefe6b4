/*
 * Gives the rest of the client one place to read the player's account and to ask for changes to
 * it. Getters answer at once from what the manager holds, while changes return nothing and report
 * through callbacks, many of which may be left out. The per-flag preference methods are thin
 * wrappers that all lead to the virtual UpdatePreference. The request builders at the end hand a
 * request to the caller instead.
 */
#pragma once

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/PlayerPreferences.h"
#include "account/api/player/PlayerResultsFwd.h"
#include "engine/object/Callback.h"
#include "map/tiles/kit/LatLng.h"
#include "platform/plugin/Quarnix.h"
#include "protocol/player/AvatarFwd.h"
#include "protocol/player/ClientPlayerFwd.h"
#include "protocol/player/PlayerMapPatrolFwd.h"

namespace Tavro {

// Declared only by name here; code that looks inside one of these must include its full
// definition.
class IPlayerMapPatrolInfo;
struct XpAcceleratorBoost;
struct GetPlayerGlobalSummaryResult;

/// The signed-in player's account record, and the changes that the server must agree to.
class IPlayerManager : public virtual Object {
public:
    using Portrait = Protos::Player::AvatarPortrait;
    /// Tells whether the server has the new value.
    using SavedCallback = Callback<void(bool)>;

    /// From the first record that arrives until a reply refuses one.
    virtual bool IsLoggedIn() const = 0;
    // This and the other string getters return references, so a caller that wants to keep the
    // present value must copy it.
    virtual const std::string& Codename() const = 0;
    virtual const std::string& UserEmail() const = 0;
    virtual const std::string& HelpshiftUserID() const = 0;
    virtual const std::string& HashedUserID() const = 0;
    virtual Portrait AvatarPortrait() const = 0;
    /// The device's, as of the first call.
    virtual const Protos::Player::PlayerLocaleProto& Locale() const = 0;
    // Returned by value, so each call yields a separate vector: keep the result in a variable
    // before iterating, since begin and end taken from two calls would not belong together.
    virtual std::vector<PlayerTutorial> CompletedTutorials() const = 0;
    virtual const std::vector<Portrait>& UnlockedPortraits() const = 0;
    // The type is written as Tavro::PlayerPreferences because, inside this class, the method of
    // the same name hides it.
    virtual const Tavro::PlayerPreferences& PlayerPreferences() const = 0;
    virtual const XpAcceleratorBoost& AppliedXpBoost() const = 0;
    // AppliedXpBoost returns a reference and so cannot say that there is no boost; this is the
    // question that can.
    virtual bool HasAppliedXpAcceleratorBoost() const = 0;
    // In milliseconds, like WorldwideMinTimestampMs of IGlobalPrivacyPolicySettings, the bound
    // that it is measured against.
    virtual int64_t PrivacyPolicyAcceptanceTimeMs() const = 0;
    virtual int64_t TermsOfUseAcceptanceTimeMs() const = 0;
    virtual double TotalKmWalked() const = 0;
    // Shared ownership: the object lives on while the caller holds the pointer. Test it for null
    // before use, as WasEnableToggled does with the signal's PatrolInfo.
    virtual std::shared_ptr<IPlayerMapPatrolInfo> PatrolInfo() const = 0;

    virtual void SetCodename(const std::string& desiredCodename,
                             Callback<void(const SetCodenameResult&)> resultCallback = {}) = 0;
    /// Two localized words and four digits.
    virtual std::string GenerateRandomCodename() const = 0;
    /// Only signals that a date was given: none is sent or kept, and the callback is not called.
    virtual void SetBirthdate(DateTime desiredBirthdate, Callback<> resultCallback = {}) = 0;
    virtual void SetAvatarPortrait(Portrait portrait,
                                   Callback<void(const SetAvatarPortraitResult&)> resultCallback = {}) = 0;

    virtual bool HasCompletedTutorial(PlayerTutorialType tutorialType) const = 0;
    // The pointer belongs to the manager, and null stands for a tutorial that is not completed.
    virtual const PlayerTutorial* TryGetCompletedTutorial(PlayerTutorialType tutorialType) const = 0;
    // There is no callback, so the caller is not told here how the request ended.
    virtual void CompleteTutorial(PlayerTutorialType tutorialType) = 0;

    // The callback has no default, because it is the only way that the summary reaches the caller.
    virtual void GetPlayerGlobalSummary(const std::string& codename, VeltrixLabs::Client::LatLng latLng,
                                        const std::string& mapObjectID,
                                        Callback<void(const GetPlayerGlobalSummaryResult&)> callback) = 0;

    /// Changes one flag, on the server first.
    virtual void UpdatePreference(bool Tavro::PlayerPreferences::* flag, bool isEnabled, SavedCallback callback) = 0;
    // clang-format off
    using Flags = Tavro::PlayerPreferences;
    // Each wrapper only picks the flag: UpdateEmailNoficationPreferences(false) calls
    // UpdatePreference with &Flags::EmailMarketingIsEnabled and false. None is virtual, so an
    // implementation overrides UpdatePreference alone. A new flag also needs its line in Pair in
    // PlayerPreferences.cpp, or it never reaches the message.
    void UpdateEmailNoficationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::EmailMarketingIsEnabled, isEnabled, callback); }
    void UpdatePushNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::PushNotificationsIsEnabled, isEnabled, callback); }
    void UpdateGiftSentNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::GiftSentNotificationsIsEnabled, isEnabled, callback); }
    void UpdateGiftOpenedNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::GiftOpenedNotificationsIsEnabled, isEnabled, callback); }
    void UpdateFriendSentNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::FriendSentNotificationsIsEnabled, isEnabled, callback); }
    void UpdateFriendAcceptedNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::FriendAcceptedNotificationsIsEnabled, isEnabled, callback); }
    void UpdateRaidInviteNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::RaidInviteNotificationsIsEnabled, isEnabled, callback); }
    void UpdateRelicUnlockedNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::RelicUnlockedNotificationsIsEnabled, isEnabled, callback); }
    void UpdateGuildInviteNotificationPreferences(bool isEnabled, SavedCallback callback = {}) { UpdatePreference(&Flags::GuildInviteNotificationsIsEnabled, isEnabled, callback); }
    // clang-format on
    /// Stores preferences that the server already has.
    virtual void SetDefaultPreferences(const Tavro::PlayerPreferences& playerPreferences) = 0;

    // Takes the server's patrol message as it is, whereas SetMapPatrolEnabled takes the state that
    // the caller wants and reports the outcome.
    virtual void SetPatrolInfo(const Protos::Player::PlayerMapPatrolProto& patrolProto) = 0;
    virtual void SetMapPatrolEnabled(bool isEnabled,
                                     Callback<void(const SetMapPatrolEnabledResult&)> resultCallback = {}) = 0;
    virtual void SetMapPatrolSummaryViewed(Callback<void(const ViewMapPatrolSummaryResult&)> resultCallback = {}) = 0;

    // For polling: these build a request without sending it.
    virtual std::shared_ptr<Quarnix::IActionRequest> CreateGetOrCreatePlayerRequest() = 0;
    // Unlike the service's method of the same name, it takes no callback, so the result does not
    // come back through this call.
    virtual std::shared_ptr<Quarnix::IActionRequest> CreateGetAvatarPortraitsRequest() = 0;
};

} // namespace Tavro

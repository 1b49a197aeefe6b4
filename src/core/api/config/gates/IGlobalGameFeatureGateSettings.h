#pragma once

#include "engine/base/Enum.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"

namespace Corvane::SharedProtos::Settings {
struct GlobalFeatureGateSettingsProto;
struct PlayerGameFeatureGateSettingsProto;
} // namespace Corvane::SharedProtos::Settings

namespace Tavro {

enum class FeatureGate : int32_t {
    Raids,
    Guilds,
    Combat,
    Titans,
    Relics,
    Gifts,
    Pacewell,
    Helpshift,
    Episodes,
    Notifications,
    Shop,
    PasscodeRedemption,
    ReactiveMap,
    Tinkrels,
    FriendsAndSocial,
    BountyBoard,
    DailyMissions = 17,
    LocalStory,
    Amplifiers,
    Quorite,
    Enemies,
    SupplyCrate,
    Tollak,
    Beacons,
    BeaconPatrolBreadcrumbsClient,
    AddressBook,
    XPAccelerators,
};

enum class FeatureGateState : int32_t { None, Available, Disabled, PlayerLevelTooLow, PlayerUnlockRequired };

/// Says whether a feature is open to the player. The server can switch one off for everybody or ask for a
/// level, and some wait for an unlock in the inventory.
class IGlobalGameFeatureGateSettings : public virtual Object {
public:
    virtual FeatureGateState GetFeatureGateState(FeatureGate feature) const = 0;
    bool IsFeatureAvailable(FeatureGate feature) const
    {
        return GetFeatureGateState(feature) == FeatureGateState::Available;
    }
    /// The level that the feature asks for, if any.
    virtual std::optional<int32_t> TryGetFeatureLevelGate(FeatureGate feature) const = 0;

    /// This and the shortcuts below look at the server's switch alone.
    virtual bool IsFeatureDisabled(FeatureGate feature) const = 0;
    bool IsEpisodesFeatureDisabled() const { return IsFeatureDisabled(FeatureGate::Episodes); }
    bool IsGiftsFeatureDisabled() const { return IsFeatureDisabled(FeatureGate::Gifts); }
    bool IsGuildsFeatureDisabled() const { return IsFeatureDisabled(FeatureGate::Guilds); }
    bool IsHelpshiftFeatureDisabled() const { return IsFeatureDisabled(FeatureGate::Helpshift); }
    bool IsRelicsFeatureDisabled() const { return IsFeatureDisabled(FeatureGate::Relics); }
    bool IsSocialAndFriendsFeatureDisabled() const { return IsFeatureDisabled(FeatureGate::FriendsAndSocial); }
    bool IsShopFeatureDisabled() const { return IsFeatureDisabled(FeatureGate::Shop); }
    bool IsBountyBoardDisabled() const { return IsFeatureDisabled(FeatureGate::BountyBoard); }
    bool IsTollakDisabled() const { return IsFeatureDisabled(FeatureGate::Tollak); }
    bool IsAddressBookDisabled() const { return IsFeatureDisabled(FeatureGate::AddressBook); }
    bool IsXPAcceleratorsDisabled() const { return IsFeatureDisabled(FeatureGate::XPAccelerators); }

    /// Replaces the level gates.
    virtual void Update(const Protos::Settings::PlayerGameFeatureGateSettingsProto& proto) = 0;
    /// Replaces the switches, with a signal for each that changes.
    virtual void UpdateFlags(const Protos::Settings::GlobalFeatureGateSettingsProto& proto) = 0;
};

} // namespace Tavro

/*
 * Decides whether a feature is open by combining server switches, level gates and player unlocks.
 * Update stores the levels and UpdateFlags the switches, while GetFeatureGateState works out the
 * answer on each call from these and the inventory. Only a changed switch fires a signal; new
 * levels are stored silently, so whoever depends on them has to ask again.
 */
#include "core/config/gates/GlobalGameFeatureGateSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "protocol/settings/GlobalSettings.h"
#include "signals/SettingsSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

using Protos::Unlock::GameFeatureUnlock;

void GlobalGameFeatureGateSettings::Describe(TypeBuilder<GlobalGameFeatureGateSettings>& type)
{
    type.Inject(&GlobalGameFeatureGateSettings::m_inventory, Optional)
        .Inject(&GlobalGameFeatureGateSettings::m_signalBus);
}

FeatureGateState GlobalGameFeatureGateSettings::GetFeatureGateState(FeatureGate feature) const
{
    // The switch comes first, so a feature turned off by the server stays closed whatever the
    // player's level or unlocks.
    if (IsFeatureDisabled(feature))
        return FeatureGateState::Disabled;
    // A level gate takes the place of the unlock.
    if (const auto requiredLevel = TryGetFeatureLevelGate(feature)) {
        const int32_t level = m_inventory ? m_inventory->CurrentLevel() : IInventory::STARTING_LEVEL;
        // The required level itself is enough: with a gate of 10, level 9 is too low and level 10
        // is available. The unlock is not looked at on this path.
        return level < *requiredLevel ? FeatureGateState::PlayerLevelTooLow : FeatureGateState::Available;
    }
    const auto unlock = TryGetFeatureUnlock(feature);
    // Without an inventory no unlock can be shown, so a feature that needs one stays closed.
    if (unlock && !(m_inventory && m_inventory->IsFeatureUnlocked(*unlock)))
        return FeatureGateState::PlayerUnlockRequired;
    return FeatureGateState::Available;
}

std::optional<int32_t> GlobalGameFeatureGateSettings::TryGetFeatureLevelGate(FeatureGate feature) const
{
    const auto gate = m_featureLevelGates.find(feature);
    // SetFeatureLevelGate stores 0 instead of removing the entry, so a stored 0 must read the same
    // as no entry. An update from 10 to 0 thus lifts the gate.
    if (gate == m_featureLevelGates.end() || gate->second <= 0)
        return std::nullopt;
    return gate->second;
}

std::optional<GameFeatureUnlock> GlobalGameFeatureGateSettings::TryGetFeatureUnlock(FeatureGate feature)
{
    using enum GameFeatureUnlock;
    // clang-format off
    switch (feature) {
    case FeatureGate::Raids: return GAME_FEATURE_UNLOCK_RAIDS;
    case FeatureGate::Titans: return GAME_FEATURE_UNLOCK_TITANS;
    case FeatureGate::ReactiveMap: return GAME_FEATURE_UNLOCK_REACTIVE_MAP;
    case FeatureGate::Tinkrels: return GAME_FEATURE_UNLOCK_TINKRELS;
    case FeatureGate::BountyBoard: return GAME_FEATURE_UNLOCK_MISSION_BOARD;
    case FeatureGate::DailyMissions: return GAME_FEATURE_UNLOCK_DAILY_MISSIONS;
    // A feature not listed here needs no unlock, and without a level gate or switch it is
    // available.
    default: return std::nullopt;
    }
    // clang-format on
}

// The constructor can call this before injection because it writes only to the level map and does
// not touch the signal bus.
void GlobalGameFeatureGateSettings::Update(const Protos::Settings::PlayerGameFeatureGateSettingsProto& proto)
{
    using enum FeatureGate;
    // Some fields go by another name than their feature: Titans reads VivurMinLevel and
    // BountyBoard reads MissionBoardMinLevel.
    const std::pair<FeatureGate, int32_t> levels[] = {
        {Relics, proto.RelicMinLevel},
        {Raids, proto.RaidMinLevel},
        {Titans, proto.VivurMinLevel},
        {Guilds, proto.GuildMinLevel},
        {LocalStory, proto.LocalStoryMinLevel},
        {Episodes, proto.EpisodeMinLevel},
        {Amplifiers, proto.AmplifierMinLevel},
        {Quorite, proto.QuoriteMinLevel},
        {Enemies, proto.EnemyMinLevel},
        {Tinkrels, proto.TinkrelMinLevel},
        {SupplyCrate, proto.SupplyCrateMinLevel},
        {BountyBoard, proto.MissionBoardMinLevel},
        {DailyMissions, proto.DailyMissionsMinLevel},
    };
    for (const auto& [feature, level] : levels)
        SetFeatureLevelGate(feature, level);
}

void GlobalGameFeatureGateSettings::UpdateFlags(const Protos::Settings::GlobalFeatureGateSettingsProto& proto)
{
    using enum FeatureGate;
    // Each value means "disabled". The two Enable fields are therefore negated, so Beacons is
    // closed when EnableBeacons is false.
    const std::pair<FeatureGate, bool> switches[] = {
        {Raids, proto.DisableRaids},
        {Guilds, proto.DisableGuilds},
        {Combat, proto.DisableCombat},
        {Titans, proto.DisableTitans},
        {Relics, proto.DisableRelics},
        {Gifts, proto.DisableGifts},
        {Pacewell, proto.DisablePacewell},
        {Helpshift, proto.DisableHelpshift},
        {Episodes, proto.DisableEpisodes},
        {Notifications, proto.DisableNotifications},
        {Shop, proto.DisableShop},
        {PasscodeRedemption, proto.DisablePasscodeRedemption},
        {ReactiveMap, proto.DisableReactiveMap},
        {FriendsAndSocial, proto.DisableFriendsAndSocial},
        {BountyBoard, proto.DisableMissionBoard},
        {Tollak, proto.DisableTollak},
        {Beacons, !proto.EnableBeacons},
        {AddressBook, proto.DisableAddressBook},
        {BeaconPatrolBreadcrumbsClient, !proto.EnableBeaconPatrolBreadcrumbsClient},
        {XPAccelerators, proto.DisableXpAcceleratorBonus},
    };
    for (const auto& [feature, isDisabled] : switches)
        SetFeatureDisabled(feature, isDisabled);
}

void GlobalGameFeatureGateSettings::SetFeatureDisabled(FeatureGate feature, bool isDisabled)
{
    // Settings that repeat the known state end here, so listeners hear of changes only. A feature
    // not mentioned before counts as enabled, and a first "enabled" fires nothing.
    if (IsFeatureDisabled(feature) == isDisabled)
        return;
    if (isDisabled)
        m_disabledFeatures.insert(feature);
    else
        m_disabledFeatures.erase(feature);
    // The set is changed before the signal, so a listener that asks back gets the new state.
    // During UpdateFlags, switches later in the table still have their old values at this point.
    m_signalBus->Fire(GlobalFeatureGateSettingsDidUpdateSignal{feature, isDisabled});
}

} // namespace Tavro

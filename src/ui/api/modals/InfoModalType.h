#pragma once

#include <cstdint>

namespace Tavro {

// clang-format off
/// The help topics. The number is part of the topic's string ids.
enum class InfoModalType : int32_t {
    None,
    TinkrelGroupMenu = 100, TinkrelMapCollectView, TinkrelDetailsView, BotLevelUpView, POIMapView, DailyMissionsTab,
    MissionsTab, ChatTab, ArmorUpStatus, PermanentArmorStatus,
    CorrodeStatus = 110, EnergyUpStatus, DefenseUpStatus, DamageUpStatus, AutoReviveStatus, CombatEnergy, CombatHealth,
    EnergyDownStatus, DefenseDownStatus, DamageDownStatus,
    ArmorDownStatus = 120, BotLoadout, SocketLoadout, SocketUpgrade, BoostCores, TinkrelLoadout, SpecialAbilityLoadout,
    BountyBoardTab, RaidHomeView, Gifting,
    TinkrelRelicTabView = 130, TinkrelRelicUnlockerTabView,
};
// clang-format on

constexpr int EnumMax(InfoModalType)
{
    return static_cast<int>(InfoModalType::TinkrelRelicUnlockerTabView);
}

} // namespace Tavro

/*
 * Gathers a record of one fight from the signals it hears and turns it into the analytics message
 * on request. The factory fills in the character, its level and the region at the start; the
 * handlers then mark set-up steps as done, count shield breaches and stamp the end. Converting
 * changes nothing in the record, so it can be done at any stage, even with steps still unset.
 */
#include "ar/vivur/CombinerAnalytics.h"

#include "account/api/progression/IPlayerProgressionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/rpc/ServerTime.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/space/MapUtility.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

void CombinerAnalytics::Describe(TypeBuilder<CombinerAnalytics>& type)
{
    type.NoMembers();
}

CombinerAnalytics::CombinerAnalytics(const CombinerCombatContext& context)
    : LumariUsed(context.PlayerCharacter)
    , RegionLocation(context.RegionLocation)
{
}

Protos::Vivur::VivurCombatClientAnalyticsProto CombinerAnalytics::ToProto() const
{
    // A default time means that neither a win nor a loss has been heard. The moment of the call
    // then stands in for the end, so two calls during a fight can give different timestamps.
    const DateTime end = CombatEndTime == DateTime() ? ServerTime::UTCNow() : CombatEndTime;
    Protos::Vivur::VivurCombatClientAnalyticsProto proto{
        .HostOrPeerStatus = LocalPlayerCompletedHostOrPeerMenu,
        .LocalArStatus = LocalPlayerSetUpLocalAR,
        .P2PStatus = LocalPlayerJoinedP2P,
        .StartStatus = LocalPlayerStartedCombat,
        .PlayerType = LocalPlayerP2PRole,
        .NumPlayers = NumPlayers,
        .LumariUsed = CharacterExtensions::ToCombatTemplateID(LumariUsed),
        .LumariLevel = LumariLevel,
        .EndTimestamp = end.Ticks(),
        .NumShieldBreaches = NumShieldBreaches,
    };
    // The centre stays unset when the fight has no region, so it can be told apart from a real
    // coordinate.
    if (RegionLocation)
        proto.MapObjectCenter = VertexProtoExtensions::ToVertexProto(*RegionLocation);
    return proto;
}

void CombinerAnalytics::OnSignalFired(const CombinerPlayerDidBecomeHostSignal&)
{
    // Becoming host or peer also answers the menu, so the role and the step are set together; a
    // later choice replaces the role.
    LocalPlayerP2PRole = P2PRole::HOST;
    LocalPlayerCompletedHostOrPeerMenu = SetupStepStatus::SUCCESS;
}

void CombinerAnalytics::OnSignalFired(const CombinerPlayerDidBecomePeerSignal&)
{
    LocalPlayerP2PRole = P2PRole::NON_HOST;
    LocalPlayerCompletedHostOrPeerMenu = SetupStepStatus::SUCCESS;
}

void CombinerAnalytics::OnSignalFired(const CombinerPlayerDidSetupLocalARSignal&)
{
    LocalPlayerSetUpLocalAR = SetupStepStatus::SUCCESS;
}

void CombinerAnalytics::OnSignalFired(const CombinerPlayerDidJoinP2PSignal&)
{
    LocalPlayerJoinedP2P = SetupStepStatus::SUCCESS;
}

void CombinerAnalytics::OnSignalFired(const VivurCombatSessionDidStartSignal& signal)
{
    LocalPlayerStartedCombat = SetupStepStatus::SUCCESS;
    // Taken once, at the start, so players who leave afterwards still count. A signal without a
    // session gives 0.
    NumPlayers = signal.Session ? signal.Session->HumanPlayerCount() : 0;
}

void CombinerAnalytics::OnSignalFired(const VivurCombatPlayersDidWinSignal&)
{
    // Server time, like the fallback in ToProto, so both kinds of end are on the same clock.
    CombatEndTime = ServerTime::UTCNow();
}

void CombinerAnalytics::OnSignalFired(const VivurCombatPlayersDidLoseSignal&)
{
    CombatEndTime = ServerTime::UTCNow();
}

void CombinerAnalytics::OnSignalFired(const CombinerCombatTimerDamagedSignal&)
{
    ++NumShieldBreaches;
}

void CombinerAnalyticsFactoryImpl::Describe(TypeBuilder<CombinerAnalyticsFactoryImpl>& type)
{
    type.Inject(&CombinerAnalyticsFactoryImpl::m_progressionManager, Optional)
        .Inject(&CombinerAnalyticsFactoryImpl::m_container);
}

std::unique_ptr<CombinerAnalytics> CombinerAnalyticsFactoryImpl::Create(const CombinerCombatContext& context)
{
    // The constructor sets the character from the context, and the level lookup below depends on
    // it.
    auto analytics = m_container->Make<CombinerAnalytics>(context);
    // Without a progression manager, or without progress for this character, the level stays 0 and
    // the record is still returned.
    if (m_progressionManager)
        if (const auto info = m_progressionManager->TryGetProgressionInfo(analytics->LumariUsed))
            analytics->LumariLevel = info->CurrentLevel;
    return analytics;
}

} // namespace Tavro

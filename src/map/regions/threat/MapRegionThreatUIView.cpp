/*
 * Feeds two progress bars and their animator triggers from the threat manager and from signals.
 * Both setters drop an info equal to the one shown and store the new one before they draw it. A
 * player info that reaches its maximum freezes the view: from then on both setters only keep the
 * latest info aside, until the player bar reports its end and the kept infos are applied.
 */
#include "map/regions/threat/MapRegionThreatUIView.h"

#include "core/api/config/gates/FeatureUnlocksDidUpdateSignal.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/options/GameOptions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/regions/threat/MapRegionThreatManager.h"
#include "signals/MapSignals.h"
#include "ui/progress/ProgressBarUIView.h"

#include <algorithm>

namespace Tavro {

void MapRegionThreatUIView::Describe(TypeBuilder<MapRegionThreatUIView>& type)
{
    type.Field<&MapRegionThreatUIView::m_regionThreatView>(Optional)
        .Field<&MapRegionThreatUIView::m_playerProgressView>(Optional)
        .Field<&MapRegionThreatUIView::m_animator>(Optional)
        .Field<&MapRegionThreatUIView::m_regionThreatIncreasedTrigger>(Optional)
        .Field<&MapRegionThreatUIView::m_regionThreatDecreasedTrigger>(Optional)
        .Field<&MapRegionThreatUIView::m_playerThreatIncreasedTrigger>(Optional)
        .Field<&MapRegionThreatUIView::m_playerThreatDecreasedTrigger>(Optional)
        .Inject(&MapRegionThreatUIView::m_threatManager)
        .Inject(&MapRegionThreatUIView::m_options)
        .Inject(&MapRegionThreatUIView::m_featureGate);
}

bool MapRegionThreatUIView::IsReactiveMapOn() const
{
    // The player's option and the feature gate must both allow the reactive map.
    return m_options->CurrentOptions().ReactiveMapEnabled
           && m_featureGate->IsFeatureAvailable(FeatureGate::ReactiveMap);
}

void MapRegionThreatUIView::OnAwake()
{
    SetHidden(!IsReactiveMapOn());
}

void MapRegionThreatUIView::OnStart()
{
    // The region goes first: a full player progress freezes the view, and the region's info would
    // then wait for the player bar.
    SetRegionThreatProgress(m_threatManager->CurrentRegionThreatInfo());
    SetRegionPlayerThreatProgress(m_threatManager->CurrentRegionPlayerThreatInfo(), true);
}

void MapRegionThreatUIView::Trigger(const std::string& trigger)
{
    if (m_animator)
        m_animator->SetTrigger(trigger);
}

void MapRegionThreatUIView::SetRegionThreatProgress(const RegionThreatInfo& info)
{
    if (m_isThreatFrozen) {
        // A later info replaces the one kept before, so just the newest is shown after the freeze.
        m_regionThreatAmendment = info;
        return;
    }
    if (info == m_currentRegionThreat)
        return;
    // The bar draws MaxThreat minus Threat, so a smaller Threat makes it longer: going from 40 to
    // 30 of 100 moves it from 60 to 70 and fires the increased trigger. A Threat above the maximum
    // is drawn as 0.
    Trigger(info.Threat < m_currentRegionThreat.Threat ? m_regionThreatIncreasedTrigger
                                                       : m_regionThreatDecreasedTrigger);
    m_currentRegionThreat = info;
    // The bar shows the threat that is left.
    if (m_regionThreatView)
        m_regionThreatView->Set(static_cast<float>(std::max(info.MaxThreat - info.Threat, 0)),
                                static_cast<float>(info.MaxThreat), true);
}

void MapRegionThreatUIView::SetRegionPlayerThreatProgress(const RegionThreatInfo& info, bool allowAnimation)
{
    if (m_isThreatFrozen) {
        m_playerThreatAmendment = info;
        return;
    }
    if (info == m_currentPlayerThreat)
        return;
    if (allowAnimation)
        Trigger(info.Threat < m_currentPlayerThreat.Threat ? m_playerThreatIncreasedTrigger
                                                           : m_playerThreatDecreasedTrigger);
    m_currentPlayerThreat = info;
    // The flag goes up before the bar is set, so that a callback made from within Set would still
    // find it raised and clear it.
    if (info.Threat == info.MaxThreat)
        m_isThreatFrozen = true;
    if (m_playerProgressView)
        m_playerProgressView->Set(static_cast<float>(info.Threat), static_cast<float>(info.MaxThreat), allowAnimation,
                                  {this, &MapRegionThreatUIView::OnPlayerBarFinished});
}

void MapRegionThreatUIView::OnPlayerBarFinished()
{
    // The flag must fall first, or the setters below would put the infos aside again.
    m_isThreatFrozen = false;
    // Each kept info is taken out before it is applied. If the player's info is itself full, its
    // setter freezes the view again, and the region's info then goes back into its slot until the
    // next finish.
    if (const auto player = std::exchange(m_playerThreatAmendment, std::nullopt))
        SetRegionPlayerThreatProgress(*player, false);
    if (const auto region = std::exchange(m_regionThreatAmendment, std::nullopt))
        SetRegionThreatProgress(*region);
}

void MapRegionThreatUIView::OnSignalFired(const CurrentRegionThreatDidUpdateSignal& signal)
{
    SetRegionThreatProgress(signal.ThreatInfo);
}

void MapRegionThreatUIView::OnSignalFired(const CurrentRegionPlayerThreatDidUpdateSignal& signal)
{
    SetRegionPlayerThreatProgress(signal.PlayerThreatInfo, true);
}

void MapRegionThreatUIView::OnSignalFired(const ReactiveMapSettingDidToggleSignal& signal)
{
    SetHidden(!signal.IsEnabled);
}

void MapRegionThreatUIView::OnSignalFired(const FeatureUnlocksDidUpdateSignal& /*signal*/)
{
    // An unlock that arrives after the map opened shows the bars at once, with the threat known by then.
    if (!Hidden() || !IsReactiveMapOn())
        return;
    // The view is shown before the bars are filled; the player's bar jumps to its value without
    // animation, as this is not fresh progress.
    SetHidden(false);
    SetRegionThreatProgress(m_threatManager->CurrentRegionThreatInfo());
    SetRegionPlayerThreatProgress(m_threatManager->CurrentRegionPlayerThreatInfo(), false);
}

void MapRegionThreatUIView::OnSignalFired(const PlayerAvatarDidExitRegionSignal& /*signal*/)
{
    // Once the avatar has left the region, new infos are no longer held back for the player bar.
    m_isThreatFrozen = false;
}

} // namespace Tavro

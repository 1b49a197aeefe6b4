/*
 * Offers the choices after the local robot faints and closes after whichever is taken. Prepare
 * stores one flag and two callbacks; ConfigureViews turns the flag into one of two button pairs,
 * and each tap handler does its work before calling Dismiss. Two raid signals close the screen as
 * well, without running either callback.
 */
#include "raid/results/RaidFaintViewController.h"

#include "combat/api/core/ICombatManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

using Self = RaidFaintViewController;

void RaidFaintViewController::Describe(TypeBuilder<RaidFaintViewController>& type)
{
    type.Field<&Self::m_useReviveButton>()
        .Field<&Self::m_leaveButton>()
        .Field<&Self::m_collectRewardsButton>()
        .Field<&Self::m_spectateButton>()
        .Inject(&Self::m_combatManager)
        .Method<&Self::OnUseReviveTapped>()
        .Method<&Self::OnLeaveTapped>()
        .Method<&Self::OnSpectateTapped>();
}

void RaidFaintViewController::Prepare(bool isAutoReviveAvailable, Callback<> onUseAutoReviveTapped,
                                      Callback<> onSpectateTapped)
{
    m_isAutoReviveAvailable = isAutoReviveAvailable;
    m_onUseAutoReviveTapped = std::move(onUseAutoReviveTapped);
    m_onSpectateTapped = std::move(onSpectateTapped);
}

void RaidFaintViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Each handler added here is removed with the same object and method pair in ViewWillUnload,
    // so a change to one list needs the same change in the other.
    m_useReviveButton->OnTap() += {this, &Self::OnUseReviveTapped};
    m_leaveButton->OnTap() += {this, &Self::OnLeaveTapped};
    // Collecting the rewards is the same action as leaving: both buttons end the combat, and
    // ConfigureViews shows one of them at a time.
    m_collectRewardsButton->OnTap() += {this, &Self::OnLeaveTapped};
    m_spectateButton->OnTap() += {this, &Self::OnSpectateTapped};
}

void RaidFaintViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_useReviveButton->OnTap() -= {this, &Self::OnUseReviveTapped};
    m_leaveButton->OnTap() -= {this, &Self::OnLeaveTapped};
    m_collectRewardsButton->OnTap() -= {this, &Self::OnLeaveTapped};
    m_spectateButton->OnTap() -= {this, &Self::OnSpectateTapped};
}

void RaidFaintViewController::ConfigureViews()
{
    // With a revive available the revive and leave buttons show; without one, the spectate and
    // collect buttons do. The flag is read only here, so Prepare has to run before this for its
    // value to count.
    m_useReviveButton->SetHidden(!m_isAutoReviveAvailable);
    m_leaveButton->SetHidden(!m_isAutoReviveAvailable);
    m_spectateButton->SetHidden(m_isAutoReviveAvailable);
    m_collectRewardsButton->SetHidden(m_isAutoReviveAvailable);
}

void RaidFaintViewController::OnUseReviveTapped()
{
    // The request goes out on the signal bus whether or not a callback was given; the callback is
    // an extra notice to whoever opened the screen.
    m_signalBus->Fire(CombatRaidDidRequestAutoRevive{});
    if (m_onUseAutoReviveTapped)
        m_onUseAutoReviveTapped();
    Dismiss();
}

void RaidFaintViewController::OnLeaveTapped()
{
    m_combatManager->EndCombat({});
    Dismiss();
}

void RaidFaintViewController::OnSpectateTapped()
{
    if (m_onSpectateTapped)
        m_onSpectateTapped();
    Dismiss();
}

void RaidFaintViewController::OnSignalFired(const CombatRaidDidCompleteFloorSignal&)
{
    Dismiss();
}

void RaidFaintViewController::OnSignalFired(const CombatRaidSessionDidFinishSignal&)
{
    Dismiss();
}

} // namespace Tavro

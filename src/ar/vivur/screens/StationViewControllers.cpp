/*
 * Runs the station screens on a shared base that shows a station's charge and handles a button
 * that must be held. Prepare() stores the station and connects the button; OnUpdate() then polls
 * the power, cancels the hold when the charge is lost and calls UseStation() when the time is up.
 * Derived Prepare() methods set their own fields first and then call the base. The command,
 * scanner and hacking screens also turn taps into signals, connecting their button in Prepare()
 * and disconnecting it in Dismiss().
 */
#include "ar/vivur/screens/StationViewControllers.h"

#include "ar/api/CombinerSignals.h"
#include "ar/vivur/screens/PointerEventTrigger.h"
#include "ar/vivur/stations/CombinerStations.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Image.h"
#include "signals/SignalBus.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Tavro {

void StationViewController::Describe(TypeBuilder<StationViewController>& type)
{
    using Self = StationViewController;
    type.Field<&Self::m_poweredIcon>(Optional)
        .Field<&Self::m_stationTitle>(Optional)
        .Field<&Self::m_powerText>(Optional)
        .Field<&Self::m_useStationCountdown>(Optional)
        .Field<&Self::m_timeToHoldUseStationButton>(Optional)
        .Field<&Self::m_useStationButtonEventTrigger>(Optional)
        .Inject(&Self::m_audioAssetManager, Optional);
}

// Maps a percentage to a fill amount: 45 gives 0.45, while 250 is held at 1 and -5 at 0.
float StationViewController::NormalizePower(float power)
{
    return std::clamp(power * 0.01f, 0.f, 1.f);
}

// Taken from the station itself, so it is None until Prepare() has been given one.
Tavro::StationType StationViewController::StationType() const
{
    return m_combinerStation ? m_combinerStation->StationType() : Tavro::StationType::None;
}

void StationViewController::Prepare(const Ref<ICombinerStation>& combinerStation)
{
    m_combinerStation = combinerStation;
    // Shows the power at once, without waiting for the first OnUpdate().
    if (m_combinerStation)
        SetPower(m_combinerStation->PowerLevel());
    if (m_useStationButtonEventTrigger) {
        m_useStationButtonEventTrigger->PointerDown += {this, &StationViewController::OnLaunchButtonPointerDown};
        m_useStationButtonEventTrigger->PointerUp += {this, &StationViewController::OnLaunchButtonPointerUp};
        m_useStationButtonEventTrigger->PointerExit += {this, &StationViewController::OnLaunchButtonPointerExit};
    }
}

void StationViewController::SetPower(float power)
{
    if (m_poweredIcon)
        m_poweredIcon->SetFillAmount(NormalizePower(power));
    // Cut off, not rounded: 99.7 reads 99%, so 100% appears only when the power has reached it.
    // The icon still gets the finer 0.997.
    if (m_powerText)
        m_powerText->SetText(fmt::format("{}%", static_cast<int64_t>(std::trunc(power))));
}

void StationViewController::TryBeginLaunchTimer()
{
    // A press without a charged station starts no hold and gets only the warning sound, if there
    // is an audio manager.
    if (!m_combinerStation || !m_combinerStation->IsCharged()) {
        if (m_audioAssetManager)
            m_audioAssetManager->PlayOneTimeEvent(TavroAudioEventName::Warning);
        return;
    }
    m_useStationButtonTimer.Start();
    UpdateUseStationCountdown();
}

void StationViewController::EndLaunchTimer()
{
    // Stopped before the update, which hides the countdown according to IsTiming().
    m_useStationButtonTimer.Stop();
    UpdateUseStationCountdown();
}

void StationViewController::UpdateUseStationCountdown()
{
    if (!m_useStationCountdown)
        return;
    const bool holding = m_useStationButtonTimer.IsTiming();
    m_useStationCountdown->GetSceneObject().SetActive(holding);
    // Adding 1 before cutting off the fraction makes whole seconds count down. With a hold time of
    // 3, 0.4 seconds in gives 3.6 and shows 3; 2.5 seconds in gives 1.5 and shows 1. The lower
    // bound keeps a late frame from showing a negative number.
    const double left = m_timeToHoldUseStationButton - m_useStationButtonTimer.Elapsed() + 1;
    m_useStationCountdown->SetText(fmt::format("{}", static_cast<int64_t>(std::max(0.0, std::trunc(left)))));
}

void StationViewController::OnUpdate()
{
    if (!m_combinerStation)
        return;
    SetPower(m_combinerStation->PowerLevel());
    // Tested before the elapsed time, so a station that lost its charge during the hold is not
    // used, even if the hold time has just run out.
    if (!m_combinerStation->IsCharged() && m_useStationButtonTimer.IsTiming()) {
        m_useStationButtonTimer.Stop();
        // Needed here because the return below skips the other update, and the countdown would
        // stay visible.
        UpdateUseStationCountdown();
    }
    if (!m_useStationButtonTimer.IsTiming())
        return;
    UpdateUseStationCountdown();
    if (m_useStationButtonTimer.HasElapsed(m_timeToHoldUseStationButton))
        UseStation();
}

void PowerStationViewController::Describe(TypeBuilder<PowerStationViewController>& type)
{
    type.NoMembers();
}

void PowerStationViewController::Prepare(const Ref<ICombinerStation>& combinerStation)
{
    m_stationType = Tavro::StationType::Power;
    // Kept in its own type because ICombinerStation is passed in but UseStation() needs
    // ActivateShield(). It is set before the base connects the button.
    m_powerStation = combinerStation.As<PowerStation>();
    StationViewController::Prepare(combinerStation);
}

void PowerStationViewController::UseStation()
{
    if (m_powerStation)
        m_powerStation->ActivateShield();
}

void AirStrikeStationViewController::Describe(TypeBuilder<AirStrikeStationViewController>& type)
{
    type.NoMembers();
}

void AirStrikeStationViewController::Prepare(const Ref<ICombinerStation>& combinerStation)
{
    m_stationType = Tavro::StationType::AirStrike;
    // UseStation() launches through this typed reference and does nothing when it is null.
    m_airStrikeStation = combinerStation.As<AirStrikeStation>();
    StationViewController::Prepare(combinerStation);
}

void AirStrikeStationViewController::UseStation()
{
    if (m_airStrikeStation)
        m_airStrikeStation->TryLaunch();
}

void TurretStationViewController::Describe(TypeBuilder<TurretStationViewController>& type)
{
    using Self = TurretStationViewController;
    type.Field<&Self::m_proximityUIParent>(Optional)
        .Field<&Self::m_noProximityUIParent>(Optional)
        .Field<&Self::m_airStrikeChargeImage>(Optional)
        .Field<&Self::m_shieldChargeImage>(Optional)
        .Method<&Self::TryLaunchAirStrike>()
        .Method<&Self::TryActivateShield>();
}

// For a player standing at the turret: the proximity layout is shown, and no shield or air strike
// station is handed over.
void TurretStationViewController::Prepare(const Ref<ICombinerStation>& combinerStation)
{
    m_stationType = Tavro::StationType::Turret;
    if (m_noProximityUIParent)
        m_noProximityUIParent->SetActive(false);
    if (m_proximityUIParent)
        m_proximityUIParent->SetActive(true);
    StationViewController::Prepare(combinerStation);
}

// For play without the proximity rule, where the turret's screen also offers the shield and the
// air strike. The two parents are switched the opposite way from the other Prepare(), so only one
// layout shows.
void TurretStationViewController::Prepare(const Ref<ICombinerStation>& turretStation,
                                          const Ref<PowerStation>& shieldStation,
                                          const Ref<AirStrikeStation>& airStrikeStation)
{
    m_stationType = Tavro::StationType::Turret;
    m_shieldStation = shieldStation;
    m_airStrikeStation = airStrikeStation;
    if (m_noProximityUIParent)
        m_noProximityUIParent->SetActive(true);
    if (m_proximityUIParent)
        m_proximityUIParent->SetActive(false);
    StationViewController::Prepare(turretStation);
}

void TurretStationViewController::OnUpdate()
{
    // The base returns early when it has no station or no hold is running, but that ends only its
    // own part; the two charge images below are still refreshed.
    StationViewController::OnUpdate();
    // A level of 50 gives a fill of 0.5. Without the image or the station the fill is left alone.
    if (m_airStrikeChargeImage && m_airStrikeStation)
        m_airStrikeChargeImage->SetFillAmount(m_airStrikeStation->PowerLevel() / 100);
    if (m_shieldChargeImage && m_shieldStation)
        m_shieldChargeImage->SetFillAmount(m_shieldStation->PowerLevel() / 100);
}

// Acts on the air strike station beside the turret, without going through the base's hold timer or
// UseStation().
void TurretStationViewController::TryLaunchAirStrike()
{
    if (m_airStrikeStation)
        m_airStrikeStation->TryLaunch();
}

// The shield's counterpart to TryLaunchAirStrike(); a null shield station makes it do nothing.
void TurretStationViewController::TryActivateShield()
{
    if (m_shieldStation)
        m_shieldStation->ActivateShield();
}

void CommandStationViewController::Describe(TypeBuilder<CommandStationViewController>& type)
{
    using Self = CommandStationViewController;
    type.Field<&Self::m_commandViewButton>(Optional).Field<&Self::m_powerIconParent>(Optional);
}

void CommandStationViewController::Prepare(const Ref<ICombinerStation>& combinerStation)
{
    m_stationType = Tavro::StationType::Command;
    if (m_commandViewButton)
        m_commandViewButton->OnTap() += {this, &CommandStationViewController::OnCommandViewDidTap};
    StationViewController::Prepare(combinerStation);
}

void CommandStationViewController::Dismiss()
{
    // Removes what Prepare() added, before the base closes the screen, so that a tap cannot reach
    // a screen on its way out.
    if (m_commandViewButton)
        m_commandViewButton->OnTap() -= {this, &CommandStationViewController::OnCommandViewDidTap};
    StationViewController::Dismiss();
}

void CommandStationViewController::OnCommandViewDidTap()
{
    // Flipped first, because both steps below use the new value. From false a tap gives true: the
    // power icon is hidden and the signal carries true. The next tap reverses both.
    m_commandViewIsShowing = !m_commandViewIsShowing;
    if (m_powerIconParent)
        m_powerIconParent->SetActive(!m_commandViewIsShowing);
    // Without a bus the icon still switches, but no listener hears of the change.
    if (m_signalBus)
        m_signalBus->Fire(VivurCombatCommandViewDidTapSignal{m_commandViewIsShowing});
}

void ScannerStationViewController::Describe(TypeBuilder<ScannerStationViewController>& type)
{
    type.Field<&ScannerStationViewController::m_scanButton>(Optional);
}

void ScannerStationViewController::Prepare(const Ref<ICombinerStation>& combinerStation)
{
    m_stationType = Tavro::StationType::Scanner;
    // The button is optional; without it the screen still shows the station's power through the
    // base.
    if (m_scanButton)
        m_scanButton->OnTap() += {this, &ScannerStationViewController::OnScanButtonDidTap};
    StationViewController::Prepare(combinerStation);
}

void ScannerStationViewController::Dismiss()
{
    // Must name the same method as the line in Prepare(), or the handler would stay on the button.
    if (m_scanButton)
        m_scanButton->OnTap() -= {this, &ScannerStationViewController::OnScanButtonDidTap};
    StationViewController::Dismiss();
}

void ScannerStationViewController::OnScanButtonDidTap()
{
    // The screen only announces the tap and leaves the scan to the signal's listeners.
    if (m_signalBus)
        m_signalBus->Fire<VivurCombatScanButtonDidTapSignal>();
}

void HackingStationViewController::Describe(TypeBuilder<HackingStationViewController>& type)
{
    type.Field<&HackingStationViewController::m_hackButton>(Optional);
}

void HackingStationViewController::Prepare(const Ref<ICombinerStation>& combinerStation)
{
    m_stationType = Tavro::StationType::Hacking;
    // Connected before the base runs and removed again in Dismiss(), as on the scanner's screen.
    if (m_hackButton)
        m_hackButton->OnTap() += {this, &HackingStationViewController::OnHackButtonDidTap};
    StationViewController::Prepare(combinerStation);
}

void HackingStationViewController::Dismiss()
{
    if (m_hackButton)
        m_hackButton->OnTap() -= {this, &HackingStationViewController::OnHackButtonDidTap};
    StationViewController::Dismiss();
}

void HackingStationViewController::OnHackButtonDidTap()
{
    // The signal carries no station, so listeners learn only that the button was tapped.
    if (m_signalBus)
        m_signalBus->Fire<VivurCombatHackButtonDidTapSignal>();
}

} // namespace Tavro

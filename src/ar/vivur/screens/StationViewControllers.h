#pragma once

#include "ar/api/vivur/stations/ICombinerStation.h"
#include "foundation/tarrow/Timer.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class AirStrikeStation;
class AudioAssetManager;
class PointerEventTrigger;
class PowerStation;
class UIButton;

/// The small screen of the station a player mans.
class IStationViewController : public virtual Object {
public:
    virtual void Prepare(const Ref<ICombinerStation>& combinerStation) = 0;
    /// 0 to 100.
    virtual void SetPower(float power) = 0;
    virtual void Dismiss() = 0;
    virtual Tavro::StationType StationType() const = 0;
};

/// A station's power and its use, by holding the use button for a while once the station is charged.
class StationViewController : public UIViewController, public IStationViewController {
public:
    static void Describe(TypeBuilder<StationViewController>& type);

    /// The power as a fill amount.
    static float NormalizePower(float power);

    void Prepare(const Ref<ICombinerStation>& combinerStation) override;
    void SetPower(float power) override;
    void Dismiss() override { UIViewController::Dismiss(); }
    using UIViewController::Dismiss;
    /// The station's own type; None without a station.
    Tavro::StationType StationType() const override;
    const Ref<ICombinerStation>& Station() const { return m_combinerStation; }

    void OnLaunchButtonPointerDown() { TryBeginLaunchTimer(); }
    void OnLaunchButtonPointerUp() { EndLaunchTimer(); }
    void OnLaunchButtonPointerExit() { EndLaunchTimer(); }
    bool IsHolding() const { return m_useStationButtonTimer.IsTiming(); }

protected:
    void ConfigureViews() override {}
    void OnUpdate() override;
    /// What a completed hold does; it repeats each frame until the station stops being charged.
    virtual void UseStation() {}
    void EndLaunchTimer();
    void UpdateUseStationCountdown();
    void TryBeginLaunchTimer();

    Tavro::StationType m_stationType = Tavro::StationType::None;
    Ref<ICombinerStation> m_combinerStation;

private:
    Ref<Engine::Image> m_poweredIcon;
    Ref<Nerin::UITextView> m_stationTitle;
    Ref<Nerin::UITextView> m_powerText;
    Ref<Nerin::UITextView> m_useStationCountdown;
    float m_timeToHoldUseStationButton = 2;
    Ref<PointerEventTrigger> m_useStationButtonEventTrigger;
    Ref<AudioAssetManager> m_audioAssetManager;
    Tarrow::Timer m_useStationButtonTimer{Tarrow::TimeScale::Unscaled};
};

/// Raises the players' shield.
class PowerStationViewController final : public StationViewController {
public:
    static void Describe(TypeBuilder<PowerStationViewController>& type);
    void Prepare(const Ref<ICombinerStation>& combinerStation) override;

protected:
    void UseStation() override;

private:
    Ref<PowerStation> m_powerStation;
};

/// Calls in the air strike.
class AirStrikeStationViewController final : public StationViewController {
public:
    static void Describe(TypeBuilder<AirStrikeStationViewController>& type);
    void Prepare(const Ref<ICombinerStation>& combinerStation) override;

protected:
    void UseStation() override;

private:
    Ref<AirStrikeStation> m_airStrikeStation;
};

/// The turret: alone while the player stands at it, or with the shield and the air strike when the player's own
/// turret is shown wherever the player stands.
class TurretStationViewController final : public StationViewController {
public:
    static void Describe(TypeBuilder<TurretStationViewController>& type);

    void Prepare(const Ref<ICombinerStation>& combinerStation) override;
    void Prepare(const Ref<ICombinerStation>& turretStation, const Ref<PowerStation>& shieldStation,
                 const Ref<AirStrikeStation>& airStrikeStation);
    /// Bound to buttons of the layout.
    void TryLaunchAirStrike();
    void TryActivateShield();

protected:
    void OnUpdate() override;

private:
    Ref<SceneObject> m_proximityUIParent;
    Ref<SceneObject> m_noProximityUIParent;
    Ref<Engine::Image> m_airStrikeChargeImage;
    Ref<Engine::Image> m_shieldChargeImage;
    Ref<PowerStation> m_shieldStation;
    Ref<AirStrikeStation> m_airStrikeStation;
};

/// Opens and closes the view of the play area from above.
class CommandStationViewController final : public StationViewController {
public:
    static void Describe(TypeBuilder<CommandStationViewController>& type);

    void Prepare(const Ref<ICombinerStation>& combinerStation) override;
    void Dismiss() override;
    using StationViewController::Dismiss;
    void OnCommandViewDidTap();
    bool CommandViewIsShowing() const { return m_commandViewIsShowing; }

private:
    Ref<UIButton> m_commandViewButton;
    Ref<SceneObject> m_powerIconParent;
    bool m_commandViewIsShowing = false;
};

/// Scans the vivur for its weak points.
class ScannerStationViewController final : public StationViewController {
public:
    static void Describe(TypeBuilder<ScannerStationViewController>& type);

    void Prepare(const Ref<ICombinerStation>& combinerStation) override;
    void Dismiss() override;
    using StationViewController::Dismiss;
    void OnScanButtonDidTap();

private:
    Ref<UIButton> m_scanButton;
};

/// Strips the vivur's shield.
class HackingStationViewController final : public StationViewController {
public:
    static void Describe(TypeBuilder<HackingStationViewController>& type);

    void Prepare(const Ref<ICombinerStation>& combinerStation) override;
    void Dismiss() override;
    using StationViewController::Dismiss;
    void OnHackButtonDidTap();

private:
    Ref<UIButton> m_hackButton;
};

} // namespace Tavro

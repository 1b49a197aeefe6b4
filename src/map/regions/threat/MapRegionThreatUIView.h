/*
 * Declares a view that reacts to five signals and keeps, for each of its two bars, the info on
 * display and at most one info waiting. Infos come in through the two public setters, whether from
 * a signal, from the start of the view or from the waiting slots, so the freeze applies to them
 * all.
 */
#pragma once

#include "map/api/regions/threat/RegionThreatInfo.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

#include <optional>
#include <string>

namespace Engine {
class Animator;
}

namespace Tavro {

class GameOptions;
class IGlobalGameFeatureGateSettings;
class MapRegionThreatManager;
class ProgressBarUIView;
struct FeatureUnlocksDidUpdateSignal;
struct PlayerAvatarDidExitRegionSignal;
struct ReactiveMapSettingDidToggleSignal;

/// Two bars of the map screen: the threat left in the avatar's region, and the player's progress against it. Once
/// the progress reaches its target the view holds what arrives until its bar has finished.
class MapRegionThreatUIView final : public Nerin::UIView,
                                    public ISignalListener<CurrentRegionThreatDidUpdateSignal>,
                                    public ISignalListener<CurrentRegionPlayerThreatDidUpdateSignal>,
                                    public ISignalListener<ReactiveMapSettingDidToggleSignal>,
                                    public ISignalListener<FeatureUnlocksDidUpdateSignal>,
                                    public ISignalListener<PlayerAvatarDidExitRegionSignal> {
public:
    static void Describe(TypeBuilder<MapRegionThreatUIView>& type);

    void OnSignalFired(const CurrentRegionThreatDidUpdateSignal& signal) override;
    void OnSignalFired(const CurrentRegionPlayerThreatDidUpdateSignal& signal) override;
    void OnSignalFired(const ReactiveMapSettingDidToggleSignal& signal) override;
    void OnSignalFired(const FeatureUnlocksDidUpdateSignal& signal) override;
    void OnSignalFired(const PlayerAvatarDidExitRegionSignal& signal) override;

    void SetRegionThreatProgress(const RegionThreatInfo& info);
    // With allowAnimation false no trigger fires, and the bar is told not to animate either.
    void SetRegionPlayerThreatProgress(const RegionThreatInfo& info, bool allowAnimation);
    bool IsThreatFrozen() const { return m_isThreatFrozen; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    bool IsReactiveMapOn() const;
    // Given to the player bar as its completion callback with each new info, not just with a full
    // one; it ends a freeze and applies what waited.
    void OnPlayerBarFinished();
    void Trigger(const std::string& trigger);

    Ref<ProgressBarUIView> m_regionThreatView;
    Ref<ProgressBarUIView> m_playerProgressView;
    Ref<Engine::Animator> m_animator;
    std::string m_regionThreatIncreasedTrigger = "RegionThreatIncreased";
    std::string m_regionThreatDecreasedTrigger = "RegionThreatDecreased";
    std::string m_playerThreatIncreasedTrigger = "PlayerThreatIncreased";
    std::string m_playerThreatDecreasedTrigger = "PlayerThreatDecreased";
    Ref<MapRegionThreatManager> m_threatManager;
    Ref<GameOptions> m_options;
    Ref<IGlobalGameFeatureGateSettings> m_featureGate;

    // Raised when the player's Threat equals MaxThreat; lowered when the player bar finishes or
    // the avatar leaves the region.
    bool m_isThreatFrozen = false;
    // The infos last drawn. The setters compare against them to skip repeats and to choose a
    // trigger.
    RegionThreatInfo m_currentPlayerThreat;
    RegionThreatInfo m_currentRegionThreat;
    // Infos that arrived during a freeze, the newest of each kind; empty when nothing waits.
    std::optional<RegionThreatInfo> m_playerThreatAmendment;
    std::optional<RegionThreatInfo> m_regionThreatAmendment;
};

} // namespace Tavro

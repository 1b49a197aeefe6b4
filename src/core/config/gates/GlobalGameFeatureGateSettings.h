#pragma once

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "engine/object/Ref.h"
#include "protocol/unlock/GameFeatureUnlock.h"

#include <map>
#include <set>

namespace Tavro {

class IInventory;
class SignalBus;

/// Holds the server's switches and level gates. Before the first settings, only unlocks close a feature.
class GlobalGameFeatureGateSettings final : public IGlobalGameFeatureGateSettings {
public:
    static void Describe(TypeBuilder<GlobalGameFeatureGateSettings>& type);

    GlobalGameFeatureGateSettings() = default;
    explicit GlobalGameFeatureGateSettings(const Protos::Settings::PlayerGameFeatureGateSettingsProto& proto)
    {
        Update(proto);
    }

    FeatureGateState GetFeatureGateState(FeatureGate feature) const override;
    std::optional<int32_t> TryGetFeatureLevelGate(FeatureGate feature) const override;
    bool IsFeatureDisabled(FeatureGate feature) const override { return m_disabledFeatures.contains(feature); }
    void Update(const Protos::Settings::PlayerGameFeatureGateSettingsProto& proto) override;
    void UpdateFlags(const Protos::Settings::GlobalFeatureGateSettingsProto& proto) override;

    static std::optional<Protos::Unlock::GameFeatureUnlock> TryGetFeatureUnlock(FeatureGate feature);
    /// A level of 0 or less means no gate.
    void SetFeatureLevelGate(FeatureGate feature, int32_t level) { m_featureLevelGates[feature] = level; }
    void SetFeatureDisabled(FeatureGate feature, bool isDisabled);

private:
    Ref<IInventory> m_inventory; ///< Without one, the player counts as new.
    Ref<SignalBus> m_signalBus;
    std::set<FeatureGate> m_disabledFeatures;
    std::map<FeatureGate, int32_t> m_featureLevelGates;
};

} // namespace Tavro

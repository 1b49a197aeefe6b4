#pragma once

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "signals/SettingsSignals.h"

namespace Tavro {

/// Shows its object while a feature is available. After waking, it follows the server's switch alone.
class FeatureGatedObject final : public Component, public ISignalListener<GlobalFeatureGateSettingsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<FeatureGatedObject>& type);
    void OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& signal) override;

private:
    void OnAwake() override;

    FeatureGate m_feature{};
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
};

} // namespace Tavro

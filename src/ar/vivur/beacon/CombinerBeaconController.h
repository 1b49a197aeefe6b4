#pragma once

#include "ar/beacons/ARBeaconController.h"

namespace Tavro {

/// The beacon that marks where the host's turret goes; once the fight starts it raises its shield.
class CombinerBeaconController final : public ARBeaconController {
public:
    static void Describe(TypeBuilder<CombinerBeaconController>& type);

    /// The turret stands: plays the shield's effect.
    void PlacementConfirmed();

protected:
    void OnAwake() override;

private:
    std::string m_doShieldFXAnimTriggerName = "DoShieldFX";
    AnimatorName m_doShieldFXAnimTriggerHash{0};
};

} // namespace Tavro

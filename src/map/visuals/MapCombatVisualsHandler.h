#pragma once

#include "combat/api/CombatSignals.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/easing/Ease.h"
#include "foundation/tarrow/values/Range.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"

#include <string>

namespace Corvane::SharedProtos::Patrol {
struct PatrolDisplayInfoProto;
}

namespace Tavro {

/// The look of a patrol's enemy.
struct PatrolDisplayInfo {
    explicit PatrolDisplayInfo(const Corvane::SharedProtos::Patrol::PatrolDisplayInfoProto& proto);

    Protos::Common::Character Character{};
};

/// Tells the map's shaders that a combat is on, where, and how far its arena reaches, and eases the buildings'
/// height scalar in when it begins and out when it ends.
class MapCombatVisualsHandler final : public Component,
                                      public ISignalListener<CombatPositionDidUpdateSignal>,
                                      public ISignalListener<GameStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapCombatVisualsHandler>& type);

    void OnSignalFired(const CombatPositionDidUpdateSignal& signal) override { OnCombatStarted(signal.Position); }
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;

    void OnCombatStarted(Vector3 position);
    void OnCombatEnded();

private:
    void OnAwake() override;
    /// From start to end over the lerp time; the end of an ease-out also ends the combat's look.
    Routine HeightTransition(float start, float end, bool endsCombat);
    void SetGlobalFloat(const std::string& name, float value) const;

    std::string m_combatPositionVarName = "CombatPosition";
    std::string m_inCombatVarName = "InCombat";
    std::string m_combatRadiusVarName = "MinMaxCombatRadius";
    std::string m_buildingHeightScalarVarName = "BuildingHeightScalar";
    float m_buildingHeightScalar = 15;
    Tarrow::Ease m_buildingHeightEase;
    float m_buildingHeightLerpTimeSeconds = 2;
    Tarrow::Range m_combatRadiusLerpRange{5, 15};
};

} // namespace Tavro

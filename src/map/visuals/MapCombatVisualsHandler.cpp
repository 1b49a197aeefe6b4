/*
 * Turns combat signals into shader globals. A combat position starts the combat look, and leaving
 * the combat state ends it. Both paths stop the running routine before easing the building height,
 * so only one transition writes the scalar at a time.
 */
#include "map/visuals/MapCombatVisualsHandler.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/Timer.h"
#include "protocol/patrol/Patrol.h"

namespace Tavro {

PatrolDisplayInfo::PatrolDisplayInfo(const Corvane::SharedProtos::Patrol::PatrolDisplayInfoProto& proto)
    : Character(proto.Character)
{
}

void MapCombatVisualsHandler::Describe(TypeBuilder<MapCombatVisualsHandler>& type)
{
    type.Field<&MapCombatVisualsHandler::m_combatPositionVarName>(Optional)
        .Field<&MapCombatVisualsHandler::m_inCombatVarName>(Optional)
        .Field<&MapCombatVisualsHandler::m_combatRadiusVarName>(Optional)
        .Field<&MapCombatVisualsHandler::m_buildingHeightScalarVarName>(Optional)
        .Field<&MapCombatVisualsHandler::m_buildingHeightScalar>(Optional)
        .Field<&MapCombatVisualsHandler::m_buildingHeightEase>(Optional)
        .Field<&MapCombatVisualsHandler::m_buildingHeightLerpTimeSeconds>(Optional)
        .Field<&MapCombatVisualsHandler::m_combatRadiusLerpRange>(Optional);
}

void MapCombatVisualsHandler::OnAwake()
{
    // Clears the flag so that the shaders begin outside combat. The position and radius are first
    // written when a combat starts.
    SetGlobalFloat(m_inCombatVarName, 0);
}

void MapCombatVisualsHandler::SetGlobalFloat(const std::string& name, float value) const
{
    ShaderProperties::Global().SetFloat(name, value);
}

void MapCombatVisualsHandler::OnSignalFired(const GameStateDidChangeSignal& signal)
{
    // Only a change from exactly the combat state ends it; a combined state does not.
    if (signal.PreviousState == GameState::Combat && signal.CurrentState != GameState::Combat)
        OnCombatEnded();
}

void MapCombatVisualsHandler::OnCombatStarted(Vector3 position)
{
    // An ease-out may still be running, and it would clear the in-combat flag at its end. The new
    // ease-in starts from 0, whatever height had been reached.
    StopAllRoutines();
    SetGlobalFloat(m_inCombatVarName, 1);
    // The range is packed as x = minimum and y = maximum, so the default gives (5, 15, 0, 0).
    ShaderProperties::Global().SetVector(
        m_combatRadiusVarName, {m_combatRadiusLerpRange.MinValue(), m_combatRadiusLerpRange.MaxValue(), 0, 0});
    ShaderProperties::Global().SetVector(m_combatPositionVarName, {position.x, position.y, position.z, 0});
    // A hidden map runs no routine, so its buildings take the combat height at once.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(HeightTransition(0, m_buildingHeightScalar, false));
    else
        SetGlobalFloat(m_buildingHeightScalarVarName, m_buildingHeightScalar);
}

void MapCombatVisualsHandler::OnCombatEnded()
{
    StopAllRoutines();
    // A hidden map runs no routine, so the combat look is cleared at once rather than left standing.
    if (GetSceneObject().IsActiveInHierarchy()) {
        // The in-combat flag stays at 1 while the buildings ease out; the routine clears it at the
        // end.
        StartRoutine(HeightTransition(m_buildingHeightScalar, 0, true));
        return;
    }
    SetGlobalFloat(m_buildingHeightScalarVarName, 0);
    SetGlobalFloat(m_inCombatVarName, 0);
}

Routine MapCombatVisualsHandler::HeightTransition(float start, float end, bool endsCombat)
{
    // A time of zero or less skips the easing, and with it the division by that time.
    if (m_buildingHeightLerpTimeSeconds > 0) {
        Tarrow::Timer timer(Tarrow::TimeScale::Scaled);
        timer.Start();
        SetGlobalFloat(m_buildingHeightScalarVarName, start);
        while (!timer.HasElapsed(m_buildingHeightLerpTimeSeconds)) {
            // With the defaults, one second into an ease-in the progress is 1 / 2 = 0.5, which a
            // linear ease would turn into a height of 7.5.
            SetGlobalFloat(
                m_buildingHeightScalarVarName,
                m_buildingHeightEase.Interpolate(start, end, timer.Elapsed() / m_buildingHeightLerpTimeSeconds));
            co_await NextFrame();
        }
    }
    // The loop stops once the time is up, so its last value may fall short of the end; this sets
    // it exactly.
    SetGlobalFloat(m_buildingHeightScalarVarName, end);
    if (endsCombat)
        SetGlobalFloat(m_inCombatVarName, 0);
}

} // namespace Tavro

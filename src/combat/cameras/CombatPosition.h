#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Tavro {

class IFTUEState;
class IMapManager;
class SignalBus;

/// Where the fight is in the world: written by one scene, read by the combat scene and marked by the map.
class CombatPosition final : public virtual Object {
public:
    Vector3 Position;
};

/// Writes its own world position into the shared combat position every frame.
class CombatPositionUpdater final : public Component {
public:
    static void Describe(TypeBuilder<CombatPositionUpdater>& type);

private:
    void OnUpdate() override;

    Ref<CombatPosition> m_combatPosition;
};

/// Moves the combat scene to the shared combat position when it starts, and tells the map where that is.
class CombatPositioner final : public Component {
public:
    static void Describe(TypeBuilder<CombatPositioner>& type);

private:
    void OnStart() override;

    Ref<CombatPosition> m_combatPosition;
    Ref<SignalBus> m_signalBus;
    Ref<IFTUEState> m_ftueManager;
};

} // namespace Tavro

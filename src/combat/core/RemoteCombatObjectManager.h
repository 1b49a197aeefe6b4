#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Tavro {

class ICombatManager;

/// A scene object that belongs to one kind of fight only.
struct CombatObject {
    enum class CombatType { Remote = 0, Standard = 1 };

    static void Describe(TypeBuilder<CombatObject>& type);

    bool IsRemoteCombatObject() const { return ActivationTarget == CombatType::Remote; }

    CombatType ActivationTarget = CombatType::Remote;
    Ref<SceneObject> Object;
};

/// Switches on the combat scene's objects of the kind of fight that runs, remote or standard, and off the others,
/// once the fight's context is known.
class RemoteCombatObjectManager final : public Component {
public:
    static void Describe(TypeBuilder<RemoteCombatObjectManager>& type);

    void OnStart() override;

private:
    Routine ActivateObjects();

    std::vector<CombatObject> m_objects;
    Ref<ICombatManager> m_combatManager;
    RoutineHandle m_routine;
};

} // namespace Tavro

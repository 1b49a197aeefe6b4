/*
 * Declares a component with a list of targets, each pairing a camera role with the character to
 * take it from, plus the references used to find that character's transform and hand it to the
 * camera.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class VirtualCamera;
}

namespace Tavro {

class ICombatant;
class ICombatantsManager;

/// Points its virtual camera at a combatant's model once that combatant exists and has loaded.
class DynamicCameraTarget final : public Component {
public:
    enum class TargetType : int32_t { None = 0, LookAt = 1, Follow = 2 };
    enum class TargetSource : int32_t {
        None = 0,
        TriggeringCharacter = 1,
        PlayerCharacter = 2,
        NonPlayerCharacter = 3
    };

    struct Target {
        static void Describe(TypeBuilder<Target>& type);

        // Both members start at zero, which is None in each enum, so a fresh entry names no role
        // and no character.
        TargetType Type{};
        TargetSource Source{};
    };

    static void Describe(TypeBuilder<DynamicCameraTarget>& type);

private:
    void OnStart() override;
    Routine InjectTargets();
    void Apply(TargetType type, const Ref<Transform>& target);

    std::vector<Target> m_targets;
    Ref<ICombatant> m_triggeringCombatant;
    Ref<ICombatantsManager> m_combatantsManager;
    Ref<Engine::VirtualCamera> m_camera;
};

} // namespace Tavro

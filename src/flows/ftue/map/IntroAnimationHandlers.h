#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <string>

namespace Engine {
class Animator;
} // namespace Engine

namespace Tavro {

class ICharacterLoadoutManager;
class ISceneStateManager;
struct SceneStateDidChangeSignal;

/// Moves the tutorial map's opening shot into place and plays it as that scene's intro begins.
class FtueIntroAnimationHandler final : public Component, public ISignalListener<SceneStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<FtueIntroAnimationHandler>& type);

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;

private:
    Vector3 m_introOffset{-3.6f, 0, 1.2f};
    Ref<Engine::Animator> m_animator;
    std::string m_mapIntroTriggerHandle;
};

/// Plays the avatar's entrance as the map's intro begins: the alternate one when the scene asks for it, and the
/// buddy's own when the avatar has one for each buddy.
class AvatarIntroHandler final : public Component, public ISignalListener<SceneStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<AvatarIntroHandler>& type);

    void OnSignalFired(const SceneStateDidChangeSignal& signal) override;

private:
    Ref<Engine::Animator> m_avatarAnimator;
    std::string m_mapIntroTriggerPrefix = "MapIntro_";
    std::string m_alternatePrefix = "Alternate_";
    bool m_isCharacterSpecific = false;

    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
    Ref<ISceneStateManager> m_sceneStateManager;
};

} // namespace Tavro

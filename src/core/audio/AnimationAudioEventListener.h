#pragma once

#include "core/audio/SonvelAnimationAudioEventData.h"
#include "engine/scene/Component.h"

#include <map>

namespace Engine {
class Body;
}

namespace Tavro {

class AudioAssetManager;

/// Plays the sounds that the events of an animation carry as their argument.
class AnimationAudioEventListener : public Component {
public:
    static void Describe(TypeBuilder<AnimationAudioEventListener>& type);

    virtual void TriggerAudioEvent(SonvelAnimationAudioEventData data);

protected:
    Ref<AudioAssetManager> m_audioAssetManager;
    bool m_use3DAudioParameters = false;
};

/// Plays each sound at the body that its dynamic parameter names.
class MultiSpatialAnimationAudioEventListener final : public AnimationAudioEventListener {
public:
    struct RigidBodyData {
        static void Describe(TypeBuilder<RigidBodyData>& type);

        std::string m_key;
        Ref<Body> m_rigidBody;
    };

    static void Describe(TypeBuilder<MultiSpatialAnimationAudioEventListener>& type);

    /// A sound that names no body has no position.
    void TriggerAudioEvent(SonvelAnimationAudioEventData data) override;
    Ref<Body> TryGetTransformData(const SonvelAnimationAudioEventData& data) const;

private:
    void OnAwake() override;

    std::vector<RigidBodyData> m_rigidBodiesInfo;
    std::map<std::string, Ref<Body>> m_rigidbodies;
};

} // namespace Tavro

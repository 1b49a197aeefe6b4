#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Tavro {

class SignalBus;

/// Beside a model's animator: the events of its clips call these methods, which pass them on as signals of the
/// model's context, or as UI events.
class AnimationEventListener final : public Component {
public:
    static void Describe(TypeBuilder<AnimationEventListener>& type);

    void OnAnimationBegan(std::string name);
    void OnAnimationEnded(std::string name);
    void TriggerEvent(std::string name);
    void TriggerAnimationUIEvent(std::string name);

    Event<const std::string&> AnimationUIEventDidTrigger;

private:
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro

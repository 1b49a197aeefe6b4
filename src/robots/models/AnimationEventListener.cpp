/*
 * Passes the names of animation events on to the rest of the game. Three methods wrap the name in
 * a signal of their own and fire it on the injected bus, while UI events go straight to the
 * subscribers of this object's own event.
 */
#include "robots/models/AnimationEventListener.h"

#include "engine/reflect/TypeBuilder.h"
#include "signals/CharacterSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void AnimationEventListener::Describe(TypeBuilder<AnimationEventListener>& type)
{
    // The bus is optional: without one the three signals are dropped, but UI events still get
    // through.
    type.Inject(&AnimationEventListener::m_signalBus, Optional)
        .Method<&AnimationEventListener::OnAnimationBegan>()
        .Method<&AnimationEventListener::OnAnimationEnded>()
        .Method<&AnimationEventListener::TriggerEvent>()
        .Method<&AnimationEventListener::TriggerAnimationUIEvent>();
}

void AnimationEventListener::OnAnimationBegan(std::string name)
{
    if (m_signalBus)
        m_signalBus->Fire(AnimationDidBeginSignal{std::move(name)});
}

void AnimationEventListener::OnAnimationEnded(std::string name)
{
    if (m_signalBus)
        m_signalBus->Fire(AnimationDidEndSignal{std::move(name)});
}

void AnimationEventListener::TriggerEvent(std::string name)
{
    if (m_signalBus)
        m_signalBus->Fire(AnimationEventDidTriggerSignal{std::move(name)});
}

void AnimationEventListener::TriggerAnimationUIEvent(std::string name)
{
    AnimationUIEventDidTrigger(name);
}

} // namespace Tavro

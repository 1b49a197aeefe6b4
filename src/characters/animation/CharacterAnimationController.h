#pragma once

#include "engine/scene/Component.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"

namespace Tavro {

/// Hears a robot model's own animation signals, which its clips raise through the model's event listener. The robot
/// takes no action on them; the names last heard are kept, so that what the clips reported can be seen.
class CharacterAnimationController final : public Component,
                                           public ISignalListener<AnimationEventDidTriggerSignal>,
                                           public ISignalListener<AnimationDidBeginSignal>,
                                           public ISignalListener<AnimationDidEndSignal> {
public:
    static void Describe(TypeBuilder<CharacterAnimationController>& type);

    void OnSignalFired(const AnimationEventDidTriggerSignal& signal) override;
    void OnSignalFired(const AnimationDidBeginSignal& signal) override;
    void OnSignalFired(const AnimationDidEndSignal& signal) override;

    const std::string& LastEvent() const { return m_lastEvent; }
    const std::string& LastBegun() const { return m_lastBegun; }
    const std::string& LastEnded() const { return m_lastEnded; }

private:
    std::string m_lastEvent;
    std::string m_lastBegun;
    std::string m_lastEnded;
};

} // namespace Tavro

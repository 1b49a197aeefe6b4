#pragma once

#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/values/GUID.h"

namespace Tarrow {

class EffectEmitterBase;
class MemberAttributes;

/// Plays the emitters on and below its object together, and removes that object by its destruction rule.
class Effect final : public Component {
public:
    enum class ActivationEventType { Start, AdHoc };

    enum class DestructionEventType {
        Finished, ///< When all emitters have finished, or at Stop.
        AdHoc,    ///< Never by itself.
        Timed,    ///< A lifetime after the last Play, in scaled time.
    };

    static void Describe(TypeBuilder<Effect>& type);
    static MemberAttributes Attributes();

    void Play();
    void Stop();
    /// Unless the effect ends with its emitters, this holds until Stop.
    bool IsPlaying() const { return m_isPlaying; }

    ActivationEventType ActivationEvent() const { return m_activationEvent; }
    DestructionEventType DestructionEvent() const { return m_destructionEvent; }
    const GUID& ID() const { return m_guid; }

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    void MakeParticlesFinite();
    void OnEmissionFinished();
    void EndPlay();

    bool m_isPlaying = false;
    ActivationEventType m_activationEvent = ActivationEventType::Start;
    DestructionEventType m_destructionEvent = DestructionEventType::Finished;
    float m_lifetimeSeconds = 0;
    GUID m_guid;
    std::vector<Ref<EffectEmitterBase>> m_emitters;
    Timer m_destroyTimer{TimeScale::Scaled};
    size_t m_finishedEmittersCount = 0;
};

} // namespace Tarrow

#pragma once

#include "engine/scene/Asset.h"

namespace Tavro {

/// A value for a parameter of a sound event.
struct SonvelAudioParameter {
    static void Describe(TypeBuilder<SonvelAudioParameter>& type);

    std::string ParameterName;
    float ParameterValue = 0;
};

/// A timed sound, as an animation event names it.
class SonvelAnimationAudioEventData final : public Asset {
public:
    static void Describe(TypeBuilder<SonvelAnimationAudioEventData>& type);

    const std::vector<SonvelAudioParameter>& Parameters() const { return m_parameters; }
    const std::string& EventPath() const { return m_eventPath; }
    float DurationSeconds() const { return m_durationSeconds; }
    const std::string& DynamicParameter() const { return m_dynamicParameter; }

    void SetData(std::string eventPath, float duration, std::vector<SonvelAudioParameter> parameters,
                 std::string dynamicParameter);
    /// Replaces or adds a parameter for later plays.
    void SetDynamicParameterValue(SonvelAudioParameter parameter);

private:
    std::vector<SonvelAudioParameter> m_parameters;
    std::string m_eventPath;
    float m_durationSeconds = 0;
    std::string m_dynamicParameter;
};

} // namespace Tavro

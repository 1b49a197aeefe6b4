/*
 * Holds the path, length and parameters of a sound as data, and lets single parameter values be
 * changed after SetData has filled it. SetData replaces all four values together, including
 * parameters set one by one before.
 */
#include "core/audio/SonvelAnimationAudioEventData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void SonvelAudioParameter::Describe(TypeBuilder<SonvelAudioParameter>& type)
{
    // The registered names differ from those of the C++ members, so they must be kept when a
    // member is renamed.
    type.Field<&SonvelAudioParameter::ParameterName>("m_parameterName")
        .Field<&SonvelAudioParameter::ParameterValue>("m_parameterValue");
}

void SonvelAnimationAudioEventData::Describe(TypeBuilder<SonvelAnimationAudioEventData>& type)
{
    type.Field<&SonvelAnimationAudioEventData::m_parameters>()
        .Field<&SonvelAnimationAudioEventData::m_eventPath>()
        .Field<&SonvelAnimationAudioEventData::m_durationSeconds>()
        .Field<&SonvelAnimationAudioEventData::m_dynamicParameter>();
}

void SonvelAnimationAudioEventData::SetData(std::string eventPath, float duration,
                                            std::vector<SonvelAudioParameter> parameters, std::string dynamicParameter)
{
    m_eventPath = std::move(eventPath);
    m_durationSeconds = duration;
    m_parameters = std::move(parameters);
    m_dynamicParameter = std::move(dynamicParameter);
}

void SonvelAnimationAudioEventData::SetDynamicParameterValue(SonvelAudioParameter parameter)
{
    // Names are matched exactly, and the first match is replaced in place. With A=1 and B=2,
    // setting A=5 gives A=5, B=2, while setting C=3 appends a third entry.
    const auto found = std::ranges::find(m_parameters, parameter.ParameterName, &SonvelAudioParameter::ParameterName);
    if (found == m_parameters.end())
        m_parameters.push_back(std::move(parameter));
    else
        *found = std::move(parameter);
}

} // namespace Tavro

/*
 * Sets its object active by the feature's availability on waking, then by each signal that names
 * the same feature. Without injected settings, the object keeps its state until such a signal
 * comes.
 */
#include "core/config/gates/FeatureGatedObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void FeatureGatedObject::Describe(TypeBuilder<FeatureGatedObject>& type)
{
    type.Field<&FeatureGatedObject::m_feature>().Inject(&FeatureGatedObject::m_featureGateSettings);
}

void FeatureGatedObject::OnAwake()
{
    if (m_featureGateSettings)
        GetSceneObject().SetActive(m_featureGateSettings->IsFeatureAvailable(m_feature));
}

void FeatureGatedObject::OnSignalFired(const GlobalFeatureGateSettingsDidUpdateSignal& signal)
{
    if (signal.FeatureGate == m_feature)
        GetSceneObject().SetActive(!signal.Disabled);
}

} // namespace Tavro

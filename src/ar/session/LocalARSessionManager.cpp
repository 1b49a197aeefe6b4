/*
 * Runs an AR session with shared experience off and announces it. Subclasses call Join from their
 * own start signal; it creates the session if there is none, runs it with the component's options,
 * then tells the signal bus and, where injected, the dispatcher. OnDestroy disposes the session.
 */
#include "ar/session/LocalARSessionManager.h"

#include "ar/sdk/ARFactories.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Veltrix::Ormek;

void LocalARSessionManager::Describe(TypeBuilder<LocalARSessionManager>& type)
{
    using Self = LocalARSessionManager;
    type.Field<&Self::m_worldAlignment>(Optional)
        .Field<&Self::m_enabledLightEstimation>(Optional)
        .Field<&Self::m_enabledAutoFocus>(Optional)
        .Field<&Self::m_planeDetection>(Optional)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_outAnySessionDidInitialize, Optional);
}

void SceneARSessionManager::Describe(TypeBuilder<SceneARSessionManager>& type)
{
    type.NoMembers();
}

void GenericARSessionManager::Describe(TypeBuilder<GenericARSessionManager>& type)
{
    type.NoMembers();
}

void AldricARSessionManager::Describe(TypeBuilder<AldricARSessionManager>& type)
{
    type.NoMembers();
}

Ref<IARSession> LocalARSessionManager::Session() const
{
    return m_arSession.get();
}

void LocalARSessionManager::Join()
{
    // A repeated Join keeps the session but runs and announces it again, so listeners can hear of
    // the same session more than once.
    if (!m_arSession)
        m_arSession = ARSessionFactory::Create(Guid{});
    const std::shared_ptr<IARWorldTrackingConfiguration> configuration = ARWorldTrackingConfigurationFactory::Create();
    configuration->IsAutoFocusEnabled = m_enabledAutoFocus;
    configuration->WorldAlignment = m_worldAlignment;
    configuration->IsLightEstimationEnabled = m_enabledLightEstimation;
    configuration->PlaneDetection = m_planeDetection;
    configuration->IsSharedExperienceEnabled = false;
    m_arSession->Run(*configuration, ARSessionRunOptions::None);
    m_signalBus->Fire(ARSessionDidInitializeSignal{.Session = m_arSession.get()});
    // Injected as optional: without that binding, the bus signal is the sole announcement.
    if (m_outAnySessionDidInitialize)
        m_outAnySessionDidInitialize->Dispatch(m_arSession.get());
}

void LocalARSessionManager::OnDestroy()
{
    // Emptied before Dispose, so Session() is already null for whatever asks during the call.
    if (m_arSession)
        std::exchange(m_arSession, nullptr)->Dispose();
}

} // namespace Tavro

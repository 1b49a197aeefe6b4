/*
 * Brings up a shared AR session in a fixed order: create it, initiate the networking over it, run
 * it with the configured options, then announce it by signal. Becoming host and becoming peer both
 * lead to Initiate, and the host also joins under a random identifier. m_currentSessionID is set
 * by Join or by received marker metadata, and a non-empty one blocks a further Join. Destruction
 * unhooks the pose handler before it disposes the session.
 */
#include "ar/session/ARNetworkedSessionManager.h"

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/net/sync/ARSynchronization.h"
#include "ar/sdk/ARFactories.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ports/HostSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Veltrix::Ormek;

namespace {

/// Host identifiers are four hexadecimal digits, 0000 to 03E7.
constexpr int MAX_SESSION_NUMBER = 999;

} // namespace

void ARNetworkedSessionManager::Describe(TypeBuilder<ARNetworkedSessionManager>& type)
{
    using Self = ARNetworkedSessionManager;
    type.Field<&Self::m_worldAlignment>(Optional)
        .Field<&Self::m_enabledLightEstimation>(Optional)
        .Field<&Self::m_enabledAutoFocus>(Optional)
        .Field<&Self::m_planeDetection>(Optional)
        .Field<&Self::m_disableEditorSession>(Optional)
        .Inject(&Self::m_networkingManager)
        .Inject(&Self::m_signalBus);
}

Ref<IARSession> ARNetworkedSessionManager::Session() const
{
    return m_session.get();
}

void ARNetworkedSessionManager::OnAwake()
{
    OrmekGlobalConfig::SetDbowUrl(HostSettings::Find(DBOW_URL_SETTING).value_or(DEFAULT_DBOW_URL));
}

void ARNetworkedSessionManager::Initiate()
{
    // The networking manager keeps the once-only state, so Host and the peer signal can both come
    // here without a second run.
    if (m_networkingManager->Initiated())
        return;
    if (!m_session)
        m_session = ARSessionFactory::Create();
    m_networkingManager->Initiate(m_session.get(), !m_disableEditorSession);
    const std::shared_ptr<IARWorldTrackingConfiguration> configuration = ARWorldTrackingConfigurationFactory::Create();
    configuration->IsAutoFocusEnabled = m_enabledAutoFocus;
    configuration->WorldAlignment = m_worldAlignment;
    configuration->IsLightEstimationEnabled = m_enabledLightEstimation;
    configuration->PlaneDetection = m_planeDetection;
    configuration->IsSharedExperienceEnabled = true;
    m_session->Run(*configuration, ARSessionRunOptions::None);
    m_signalBus->Fire(ARSessionDidInitializeSignal{.Session = m_session.get()});
    // The stored handler marks the subscription as made, and OnDestroy needs it to remove that
    // subscription.
    if (!m_poseHandler) {
        m_poseHandler = {this, &ARNetworkedSessionManager::OnPeerPoseUpdate};
        m_networkingManager->AddPeerPoseUpdate(m_poseHandler);
    }
}

std::string ARNetworkedSessionManager::SessionIdentifierOf(int number)
{
    // 10 gives "000A" and 999 gives "03E7".
    return fmt::format("{:04X}", number);
}

void ARNetworkedSessionManager::Host()
{
    Initiate();
    // The upper bound is exclusive, hence the + 1 that lets 999 come up.
    Join(SessionIdentifierOf(SharedRandom().Range(0, MAX_SESSION_NUMBER + 1)));
}

void ARNetworkedSessionManager::OnSignalFired(const CombinerPlayerDidBecomeHostSignal&)
{
    Host();
}

void ARNetworkedSessionManager::OnSignalFired(const CombinerPlayerDidBecomePeerSignal&)
{
    Initiate();
}

void ARNetworkedSessionManager::OnPeerPoseUpdate(const ARPeerData& peer)
{
    m_signalBus->Fire(VivurARSessionDidUpdatePlayersSignal{.Peers = {peer}});
}

void ARNetworkedSessionManager::Join(const std::string& sessionID)
{
    // An empty identifier counts as not being in a session.
    if (m_currentSessionID && !m_currentSessionID->empty()) {
        LogError("Failed joining Ormek session `{}`, already in session `{}`", sessionID, *m_currentSessionID);
        return;
    }
    m_networkingManager->Join(sessionID);
    m_currentSessionID = sessionID;
}

void ARNetworkedSessionManager::OnSignalFired(const ARDidReceiveMarkerMetadataSignal& signal)
{
    // Records the identifier and joins nothing itself.
    m_currentSessionID = signal.Metadata.SessionIdentifier;
}

void ARNetworkedSessionManager::OnDestroy()
{
    if (m_poseHandler)
        m_networkingManager->RemovePeerPoseUpdate(std::exchange(m_poseHandler, {}));
    // The member is emptied first, so Session() returns null while Dispose runs; the exchanged
    // pointer keeps the session alive for the call.
    if (m_session)
        std::exchange(m_session, nullptr)->Dispose();
}

} // namespace Tavro

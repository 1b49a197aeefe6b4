/*
 * Runs the two roles that align phones in a shared AR space. The manager starts one role: the
 * host's mapper waits for a plane and produces marker metadata, or the joining phone's scanner
 * waits for a plane and scans for a marker. Either result comes back to the manager through an
 * event, is stored and goes out on the signal bus. The manager must have subscribed in
 * Initialize() before a role starts, because a plane already in the current frame makes the mapper
 * raise its event at once.
 */
#include "ar/net/sync/ARSynchronization.h"

#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/session/IARSessionManager.h"
#include "ar/net/scanning/ThrottledARFrameMarkerScanner.h"
#include "ar/sdk/IARNetworking.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBus.h"

namespace Tavro {

using namespace Veltrix::Ormek;

namespace {

// Requested when hosting starts and again on connection, in the unit SetTargetPoseLatency() takes;
// Stop() requests the default below.
constexpr int64_t HOSTING_POSE_LATENCY = 16;
constexpr int64_t DEFAULT_POSE_LATENCY = 250;
constexpr const char* MARKER_DATA = "Hello world.";

const char* NameOf(ARSynchronizationState state)
{
    switch (state) {
    case ARSynchronizationState::None:
        return "None";
    case ARSynchronizationState::Hosting:
        return "Hosting";
    case ARSynchronizationState::Scanning:
        return "Scanning";
    }
    return "None";
}

bool IsSettled(PeerState state)
{
    // Stabilizing already counts, so scanning stops without waiting for Stable.
    return state == PeerState::Stabilizing || state == PeerState::Stable;
}

} // namespace

void ARSynchronizationMapper::Describe(TypeBuilder<ARSynchronizationMapper>& type)
{
    type.Inject(&ARSynchronizationMapper::m_sessionManager).Inject(&ARSynchronizationMapper::m_networkingManager);
}

void ARSynchronizationMapper::Initialize()
{
    m_session = m_sessionManager ? m_sessionManager->Session() : nullptr;
    if (!m_session)
        return;
    // Subscribing comes before the look at the current frame, since finding a plane there removes
    // the subscription; the other way round it would be added after the plane was found and stay.
    m_session->AnchorsAdded += {this, &ARSynchronizationMapper::OnAnchorsAdded};
    if (const std::shared_ptr<IARFrame> frame = m_session->CurrentFrame())
        CheckAnchors(frame->Anchors());
}

void ARSynchronizationMapper::Dispose()
{
    if (m_session)
        m_session->AnchorsAdded -= {this, &ARSynchronizationMapper::OnAnchorsAdded};
}

void ARSynchronizationMapper::OnAnchorsAdded(const AnchorList& anchors)
{
    CheckAnchors(anchors);
}

void ARSynchronizationMapper::CheckAnchors(const AnchorList& anchors)
{
    for (const auto& anchor : anchors) {
        if (anchor && anchor->Type() == AnchorType::Plane) {
            m_hasFoundPlane = true;
            if (m_session)
                m_session->AnchorsAdded -= {this, &ARSynchronizationMapper::OnAnchorsAdded};
        }
    }
    if (m_hasFoundPlane)
        SetupMarker();
}

void ARSynchronizationMapper::OnSignalFired(const ARMultipeerNetworkingDidConnectSignal&)
{
    if (m_hasFoundPlane)
        SetupMarker();
}

void ARSynchronizationMapper::SetupMarker()
{
    if (m_isMarkerSetup)
        return;
    // Set before the event is raised, so a call made from a listener cannot produce a second
    // marker. Nothing resets it: one mapper makes one marker.
    m_isMarkerSetup = true;
    MarkerMetadata metadata;
    metadata.Source = MarkerSource::Device;
    // m_sessionManager needs no test here: a plane is found only after Initialize() got a session
    // from it.
    metadata.SessionIdentifier = m_sessionManager->CurrentSessionID().value_or("");
    metadata.Data = Engine::ToBytes(MARKER_DATA);
    OnARMarkerMetadataGenerated.RaiseGuarded(metadata);
}

void ARSynchronizationScanner::Describe(TypeBuilder<ARSynchronizationScanner>& type)
{
    type.Inject(&ARSynchronizationScanner::m_sessionManager)
        .Inject(&ARSynchronizationScanner::m_networkingManager)
        .Inject(&ARSynchronizationScanner::m_signalBus);
}

ARSynchronizationScanner::~ARSynchronizationScanner()
{
    Dispose();
}

void ARSynchronizationScanner::Initialize()
{
    m_session = m_sessionManager ? m_sessionManager->Session() : nullptr;
    if (!m_session)
        return;
    m_session->AnchorsAdded += {this, &ARSynchronizationScanner::OnAnchorsAdded};
    if (const std::shared_ptr<IARFrame> frame = m_session->CurrentFrame())
        TryScan(frame->Anchors());
}

void ARSynchronizationScanner::Dispose()
{
    if (m_session)
        m_session->AnchorsAdded -= {this, &ARSynchronizationScanner::OnAnchorsAdded};
    // Reached from the manager's Dispose() and again from the destructor; clearing m_markerScanner
    // keeps the second pass from disposing it twice.
    if (m_markerScanner) {
        m_markerScanner->Dispose();
        m_markerScanner = nullptr;
    }
}

void ARSynchronizationScanner::OnAnchorsAdded(const AnchorList& anchors)
{
    TryScan(anchors);
}

void ARSynchronizationScanner::TryScan(const AnchorList& anchors)
{
    // A scanner that exists means the scan has begun, so later anchors are ignored.
    if (m_markerScanner)
        return;
    for (const auto& anchor : anchors) {
        // Given an image anchor and two planes, the first is logged and skipped, the second starts
        // the scan, and the return leaves the third unread.
        if (!anchor || anchor->Type() != AnchorType::Plane) {
            LogInfo("Found an anchor but not a plane");
            continue;
        }
        m_session->AnchorsAdded -= {this, &ARSynchronizationScanner::OnAnchorsAdded};
        m_signalBus->Fire<ARDidBeginMarkerScanSignal>();
        m_markerScanner =
            std::make_shared<QRScanning::ThrottledARFrameMarkerScanner>(m_networkingManager->ARNetworking());
        // The scan gets a raw pointer, and m_markerScanner is what keeps the object alive until
        // Dispose().
        m_networkingManager->ScanForMarker(MarkerScanOption::ScanToJoin | MarkerScanOption::ScanToSync,
                                           {this, &ARSynchronizationScanner::OnMetadata}, m_markerScanner.get(),
                                           nullptr);
        return;
    }
}

void ARSynchronizationScanner::OnMetadata(const MarkerMetadata& metadata)
{
    LogInfo("Sync Scanner metadata: {}", metadata.ToString());
    LogInfo("Sync Scanner message: {}", Engine::AsText(metadata.Data));
    OnARMarkerMetadataReceived.RaiseGuarded(metadata);
}

void ARSynchronizationScanner::OnSignalFired(const ARPeerStateDidUpdateSignal& signal)
{
    // Only this phone's own state counts. The scanner is stopped but kept, so TryScan() cannot
    // begin another scan.
    if (signal.IsSelf && IsSettled(signal.State) && m_markerScanner)
        m_markerScanner->Stop();
}

void ARSynchronizationManager::Describe(TypeBuilder<ARSynchronizationManager>& type)
{
    using Self = ARSynchronizationManager;
    type.Inject(&Self::m_networkingManager).Inject(&Self::m_mapper).Inject(&Self::m_scanner).Inject(&Self::m_signalBus);
}

void ARSynchronizationManager::Initialize()
{
    m_mapper->OnARMarkerMetadataGenerated += {this, &ARSynchronizationManager::OnGenerated};
    m_scanner->OnARMarkerMetadataReceived += {this, &ARSynchronizationManager::OnReceived};
}

void ARSynchronizationManager::SetLatency(int64_t latency)
{
    // Without a networking object the request is dropped; for a host, the connect signal makes it
    // again.
    if (const Ref<IARNetworking> networking = m_networkingManager->ARNetworking())
        networking->SetTargetPoseLatency(latency);
}

void ARSynchronizationManager::StartHosting()
{
    if (m_state != ARSynchronizationState::None) {
        LogWarning("Failed to start AR synch hosting: Already in state `{0}`", NameOf(m_state));
        return;
    }
    m_mapper->Initialize();
    SetLatency(HOSTING_POSE_LATENCY);
    LogInfo("[AR Syncing] Started Hosting...");
    // Set last, so a marker made inside m_mapper->Initialize() is announced while State() is still
    // None.
    m_state = ARSynchronizationState::Hosting;
}

void ARSynchronizationManager::StartScanning()
{
    if (m_state != ARSynchronizationState::None) {
        LogWarning("Failed to start AR synch scanning: Already in state `{0}`", NameOf(m_state));
        return;
    }
    m_scanner->Initialize();
    LogInfo("[AR Syncing] Started Joining...");
    m_state = ARSynchronizationState::Scanning;
}

void ARSynchronizationManager::Stop()
{
    // m_state stays as it is, so once a role has started neither role can start again after
    // Stop().
    SetLatency(DEFAULT_POSE_LATENCY);
    Dispose();
}

void ARSynchronizationManager::Dispose()
{
    // Both are disposed whichever role ran; one that never started has no session and only loses
    // its listener.
    if (m_mapper) {
        m_mapper->Dispose();
        m_mapper->OnARMarkerMetadataGenerated -= {this, &ARSynchronizationManager::OnGenerated};
    }
    if (m_scanner) {
        m_scanner->Dispose();
        m_scanner->OnARMarkerMetadataReceived -= {this, &ARSynchronizationManager::OnReceived};
    }
}

void ARSynchronizationManager::OnSignalFired(const ARMultipeerNetworkingDidConnectSignal&)
{
    if (m_state == ARSynchronizationState::Hosting)
        SetLatency(HOSTING_POSE_LATENCY);
}

void ARSynchronizationManager::OnGenerated(const Veltrix::Ormek::MarkerMetadata& metadata)
{
    LogInfo("Generated AR Marker metadata");
    // Stored before the signal goes out, so a listener that asks MarkerMetadata() gets the new
    // value.
    m_markerMetadata = metadata;
    m_signalBus->Fire(ARDidGenerateMarkerMetadataSignal{metadata});
}

void ARSynchronizationManager::OnReceived(const Veltrix::Ormek::MarkerMetadata& metadata)
{
    LogInfo("Received AR Marker metadata");
    m_markerMetadata = metadata;
    m_signalBus->Fire(ARDidReceiveMarkerMetadataSignal{metadata});
}

} // namespace Tavro

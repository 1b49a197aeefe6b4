/*
 * Broadcasts the fight's steps and predictions to the other phones and turns their messages into
 * events. Initialize subscribes one handler per message type and registers the types' tags with
 * the stream, so it has to succeed before peer messages arrive here. The handlers for turret,
 * set-up and predictions check the sender before they raise their event. They do so through the
 * peer that the stream is dispatching, so those checks work only during a message's delivery. The
 * map from peer to player index is built up by the predictions themselves.
 */
#include "ar/vivur/CombinerP2PService.h"

#include "ar/api/net/networking/ARNetworkingSignals.h"
#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/vivur/VivurTime.h"
#include "ar/vivur/ProtoSerializationRegistration.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/ShimCommon.h"

namespace Tavro {

using namespace Protos::CombinerPeerActions;
using Veltrix::Ormek::TransportType;

void CombinerP2PService::Describe(TypeBuilder<CombinerP2PService>& type)
{
    type.Inject(&CombinerP2PService::m_arNetworkingManager);
}

CombinerP2PService::CombinerP2PService()
{
    // Each time: the registry lives as long as the engine's run, and a new run starts it empty.
    ProtoSerializationRegistration::Initialize();
}

void CombinerP2PService::OnSignalFired(const ARMultipeerNetworkingDidInitializeSignal&)
{
    Initialize();
}

void CombinerP2PService::Initialize()
{
    // Returning here or below leaves the flag unset, so the networking signal can start another
    // try. Once the flag is set, a repeated signal does not subscribe the handlers twice.
    if (m_isInitialized || !m_arNetworkingManager)
        return;
    const Ref<IArmMessageStream> stream = m_arNetworkingManager->Stream();
    if (!stream)
        return;
    // Empty registrations are left out, so Dispose can call each stored one without a null check.
    const auto add = [this](std::shared_ptr<IRegistration> registration) {
        if (registration)
            m_messageHandlers.push_back(std::move(registration));
    };
    add(m_arNetworkingManager->Subscribe<TurretPlacementProto>(
        [this](const TurretPlacementProto& message) { HandleTurretPlacement(message); }, MessageSource::Peer));
    add(m_arNetworkingManager->Subscribe<ScanCombinerProto>(
        [this](const ScanCombinerProto& message) { HandleScanCombiner(message); }, MessageSource::Peer));
    add(m_arNetworkingManager->Subscribe<CombinerSessionStartProto>(
        [this](const CombinerSessionStartProto& message) { HandleSessionStart(message); }, MessageSource::Peer));
    add(m_arNetworkingManager->Subscribe<CombinerPeerActionPredictionProto>(
        [this](const CombinerPeerActionPredictionProto& message) { HandleActionPrediction(message); },
        MessageSource::Peer));
    // Sender and receiver must use the same number for a type, here 200000 for
    // TurretPlacementProto. Changing one would part this build from phones that use the old
    // number.
    stream->RegisterTag<TurretPlacementProto>(static_cast<uint32_t>(CombinerPeerActionTag::TurretPlaced));
    stream->RegisterTag<ScanCombinerProto>(static_cast<uint32_t>(CombinerPeerActionTag::ScannedCombiner));
    stream->RegisterTag<CombinerSessionStartProto>(static_cast<uint32_t>(CombinerPeerActionTag::ARSetupFinished));
    stream->RegisterTag<CombinerPeerActionPredictionProto>(
        static_cast<uint32_t>(CombinerPeerActionTag::ActionPrediction));
    m_isInitialized = true;
}

void CombinerP2PService::Dispose()
{
    // The handlers capture this, so the subscriptions have to end before the service is destroyed.
    for (const auto& registration : m_messageHandlers)
        registration->Dispose();
    m_messageHandlers.clear();
}

void CombinerP2PService::FinishARSetup()
{
    const CombinerSessionStartProto message{.StartTimeMs = VivurTime::ToUnixMs(ServerTime::UTCNow())};
    // Uses the ordered transport, as PlaceTurret does, so that the set-up steps arrive in the
    // order in which they were sent.
    m_arNetworkingManager->BroadcastToPeers(message, false, TransportType::ReliableOrdered);
}

void CombinerP2PService::PlaceTurret(Vector3 position, Quaternion rotation)
{
    const TurretPlacementProto message{.TransformData =
                                           TransformProto{.Position = CombinerProtoExtensions::ToProto(position),
                                                          .Rotation = CombinerProtoExtensions::ToProto(rotation)}};
    m_arNetworkingManager->BroadcastToPeers(message, false, TransportType::ReliableOrdered);
}

void CombinerP2PService::ScanCombiner(std::span<const std::string> targetIDs)
{
    const ScanCombinerProto message{.TargetIds = {targetIDs.begin(), targetIDs.end()}};
    m_arNetworkingManager->BroadcastToPeers(message, false, TransportType::ReliableOrdered);
    // The broadcast goes to the peers, so this direct call is what raises the event on the
    // scanning phone.
    HandleScanCombiner(message);
}

void CombinerP2PService::PredictAction(const VivurCombatPlayerAction& action)
{
    // Reliable but unordered: one late prediction does not hold back the next, and listeners must
    // not rely on the order of arrival.
    m_arNetworkingManager->BroadcastToPeers(action.ToPeerPredictionProto(), false, TransportType::ReliableUnordered);
}

Veltrix::Ormek::PeerPtr CombinerP2PService::Sender() const
{
    const Ref<IArmMessageStream> stream = m_arNetworkingManager ? m_arNetworkingManager->Stream() : nullptr;
    return stream ? stream->DispatchingPeer() : nullptr;
}

bool CombinerP2PService::IsFromHost(const char* what) const
{
    // Any phone of the session could send these; only the host's decide the fight.
    const Veltrix::Ormek::PeerPtr sender = Sender();
    const Veltrix::Ormek::PeerPtr host = m_arNetworkingManager->HostData().m_rawPeer;
    // Both peers must be known. If neither is, the two nulls do not count as a match and the
    // message is refused.
    if (sender && host && Veltrix::Ormek::SamePeer(sender, host))
        return true;
    Engine::LogWarning("Ignored {0} from {1}, which is not the host", what, sender ? sender->ToString() : "nobody");
    return false;
}

bool CombinerP2PService::SpeaksFor(int32_t playerIndex)
{
    // A phone predicts for its own player: the first index it names is its, and no other phone may take it.
    const Veltrix::Ormek::PeerPtr sender = Sender();
    if (!sender)
        return false;
    const Guid id = sender->Identifier();
    // For example, a phone whose first prediction names player 3 is bound to 3. Its later
    // prediction for 4 is refused, and so is another phone's first prediction for 3.
    if (const auto bound = m_peerPlayerIndexes.find(id); bound != m_peerPlayerIndexes.end())
        return bound->second == playerIndex;
    // The map is keyed by phone, so finding out whether an index is taken means walking through
    // the entries.
    for (const auto& [peer, index] : m_peerPlayerIndexes)
        if (index == playerIndex)
            return false;
    m_peerPlayerIndexes[id] = playerIndex;
    return true;
}

void CombinerP2PService::HandleTurretPlacement(const TurretPlacementProto& message)
{
    // The nested parts are optional and are dereferenced below, so an incomplete message has to
    // stop here. It is dropped without a log line, before the sender is looked at.
    if (!message.TransformData || !message.TransformData->Position || !message.TransformData->Rotation)
        return;
    if (!IsFromHost("a turret placement"))
        return;
    OnTurretPlaced(CombinerProtoExtensions::ToVector3(*message.TransformData->Position),
                   CombinerProtoExtensions::ToQuaternion(*message.TransformData->Rotation));
}

void CombinerP2PService::HandleScanCombiner(const ScanCombinerProto& message)
{
    // ScanCombiner also calls this handler directly, outside a delivery, when there may be no
    // sending peer to check.
    OnScanCombiner(message.TargetIds);
}

void CombinerP2PService::HandleSessionStart(const CombinerSessionStartProto&)
{
    if (!IsFromHost("the end of the AR set-up"))
        return;
    OnARSetupFinished();
}

void CombinerP2PService::HandleActionPrediction(const CombinerPeerActionPredictionProto& message)
{
    if (!SpeaksFor(message.PlayerIndex)) {
        Engine::LogWarning("Ignored a prediction for player {0} from a phone that does not play it",
                           message.PlayerIndex);
        return;
    }
    // The action is a temporary that ends with this statement, so a listener that wants to keep it
    // must copy it.
    OnActionPredictionReceived(VivurCombatPlayerAction(message));
}

namespace CombinerProtoExtensions {

Vector3Proto ToProto(Vector3 vector)
{
    return {.X = vector.x, .Y = vector.y, .Z = vector.z};
}

Vector3 ToVector3(const Vector3Proto& proto)
{
    return {proto.X, proto.Y, proto.Z};
}

QuaternionProto ToProto(Quaternion quaternion)
{
    return {.X = quaternion.x, .Y = quaternion.y, .Z = quaternion.z, .W = quaternion.w};
}

Quaternion ToQuaternion(const QuaternionProto& proto)
{
    // Passed by position, so the order must stay x, y, z, w; ToProto names its fields instead.
    return {proto.X, proto.Y, proto.Z, proto.W};
}

} // namespace CombinerProtoExtensions

} // namespace Tavro

#pragma once

#include "ar/sdk/IMultipeerNetworking.h"
#include "di/Lifecycle.h"
#include "engine/base/Guid.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/combinerpeeractions/CombinerPeerActions.h"
#include "signals/ISignalListener.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tavro {

class IARNetworkingManager;
class IRegistration;
class VivurCombatPlayerAction;
struct ARMultipeerNetworkingDidInitializeSignal;

/// The tags of the fight's messages between phones.
enum class CombinerPeerActionTag : uint32_t {
    TurretPlaced = 200000,
    ARSetupFinished = 200001,
    ActionPrediction = 200002,
    ToggledPower = 200004, ///< Reserved.
    DrewPower = 200008,    ///< Reserved.
    ScannedCombiner = 200016,
};

/// Tells the other phones of the fight what the host set up, what a scanner revealed and what a player predicted,
/// and raises the same from theirs. Only the host may place the turret or finish the set-up, and a phone speaks for
/// one player only.
class CombinerP2PService final : public IDisposable, public ISignalListener<ARMultipeerNetworkingDidInitializeSignal> {
public:
    static void Describe(TypeBuilder<CombinerP2PService>& type);
    CombinerP2PService();

    bool IsInitialized() const { return m_isInitialized; }
    void Initialize();
    void FinishARSetup();
    void PlaceTurret(Vector3 position, Quaternion rotation);
    /// Also raised here, as on every other phone.
    void ScanCombiner(std::span<const std::string> targetIDs);
    void PredictAction(const VivurCombatPlayerAction& action);
    void Dispose() override;
    void OnSignalFired(const ARMultipeerNetworkingDidInitializeSignal& signal) override;

    Event<Vector3, Quaternion> OnTurretPlaced;
    Event<const std::vector<std::string>&> OnScanCombiner;
    Event<> OnARSetupFinished;
    Event<const VivurCombatPlayerAction&> OnActionPredictionReceived;

    void HandleTurretPlacement(const Protos::CombinerPeerActions::TurretPlacementProto& message);
    void HandleScanCombiner(const Protos::CombinerPeerActions::ScanCombinerProto& message);
    void HandleSessionStart(const Protos::CombinerPeerActions::CombinerSessionStartProto& message);
    void HandleActionPrediction(const Protos::CombinerPeerActions::CombinerPeerActionPredictionProto& message);

private:
    /// The phone whose message is being handled; none when the stream cannot say.
    Veltrix::Ormek::PeerPtr Sender() const;
    bool IsFromHost(const char* what) const;
    bool SpeaksFor(int32_t playerIndex);

    Ref<IARNetworkingManager> m_arNetworkingManager;
    std::vector<std::shared_ptr<IRegistration>> m_messageHandlers;
    bool m_isInitialized = false;
    /// The player that each phone has spoken for, by its first prediction.
    std::map<Guid, int32_t> m_peerPlayerIndexes;
};

namespace CombinerProtoExtensions {
Protos::CombinerPeerActions::Vector3Proto ToProto(Vector3 vector);
Vector3 ToVector3(const Protos::CombinerPeerActions::Vector3Proto& proto);
Protos::CombinerPeerActions::QuaternionProto ToProto(Quaternion quaternion);
/// As it stands, not normalised.
Quaternion ToQuaternion(const Protos::CombinerPeerActions::QuaternionProto& proto);
} // namespace CombinerProtoExtensions

} // namespace Tavro

#pragma once

#include "ar/api/net/networking/IARNetworkingManager.h"
#include "ar/api/session/IARSessionManager.h"
#include "ar/sdk/ARTypes.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <memory>

namespace Tavro {

class SignalBus;
struct ARDidReceiveMarkerMetadataSignal;
struct CombinerPlayerDidBecomeHostSignal;
struct CombinerPlayerDidBecomePeerSignal;

/// The AR session of a scene that phones share: runs it with shared experience on, starts the scene's AR
/// networking over it, and names the networking session: the host chooses a short identifier, a joining phone learns
/// it from the host's marker. In the vivur fight it starts when this phone becomes the host or a peer, and passes
/// each peer's pose on to the fight. Disposes the session it made when it is destroyed.
class ARNetworkedSessionManager final : public Component,
                                        public IARSessionManager,
                                        public ISignalListener<ARDidReceiveMarkerMetadataSignal>,
                                        public ISignalListener<CombinerPlayerDidBecomeHostSignal>,
                                        public ISignalListener<CombinerPlayerDidBecomePeerSignal> {
public:
    /// Where the relocalisation vocabulary is downloaded from; a setting of the build.
    static constexpr const char* DBOW_URL_SETTING = "ar.dbowUrl";
    static constexpr const char* DEFAULT_DBOW_URL = "https://storage.corvane.example/ar/dbow_b50_l3.bin";

    static void Describe(TypeBuilder<ARNetworkedSessionManager>& type);

    Ref<Veltrix::Ormek::IARSession> Session() const override;
    std::optional<std::string> CurrentSessionID() const override { return m_currentSessionID; }

    /// Makes and runs the session and initiates the networking over it, once.
    void Initiate();
    /// Initiates, then joins a session under a new identifier, which the host's marker carries to the others.
    void Host();
    void Join(const std::string& sessionID);
    void OnSignalFired(const ARDidReceiveMarkerMetadataSignal& signal) override;
    void OnSignalFired(const CombinerPlayerDidBecomeHostSignal& signal) override;
    void OnSignalFired(const CombinerPlayerDidBecomePeerSignal& signal) override;

    /// The host's identifier for a number from 0 to 999: four upper-case hexadecimal digits.
    static std::string SessionIdentifierOf(int number);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnPeerPoseUpdate(const ARPeerData& peer);

    Veltrix::Ormek::WorldAlignment m_worldAlignment = Veltrix::Ormek::WorldAlignment::GravityAndHeading;
    bool m_enabledLightEstimation = true;
    bool m_enabledAutoFocus = true;
    Veltrix::Ormek::PlaneDetection m_planeDetection = Veltrix::Ormek::PlaneDetection::Horizontal;
    bool m_disableEditorSession = true;
    Ref<IARNetworkingManager> m_networkingManager;
    Ref<SignalBus> m_signalBus;
    std::shared_ptr<Veltrix::Ormek::IARSession> m_session;
    std::optional<std::string> m_currentSessionID;
    IARNetworkingManager::PoseHandler m_poseHandler;
};

} // namespace Tavro

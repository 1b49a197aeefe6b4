#pragma once

#include "ar/sdk/IOrmekPlatform.h"
#include "sandbox/device/ar/RoomWire.h"
#include "sandbox/device/ar/SimulatedRoom.h"

#include <functional>

namespace Sandbox {

class SimulatedMultipeerNetworking;

/// The phone's AR platform: sessions in the simulated room, their camera feeds, the capability check and the
/// install request. Networking comes from whoever sets the makers; without them the phone has none.
class SimulatedARPlatform final : public Veltrix::Ormek::IOrmekPlatform, public virtual Object {
public:
    using MultipeerMaker = std::function<std::shared_ptr<Veltrix::Ormek::IMultipeerNetworking>(
        Veltrix::Ormek::RuntimeEnvironment, const Veltrix::Ormek::ServerConfiguration&, const Guid&)>;
    using ARNetworkingMaker = std::function<std::shared_ptr<Veltrix::Ormek::IARNetworking>(
        Ref<Veltrix::Ormek::IARSession>, std::shared_ptr<Veltrix::Ormek::IMultipeerNetworking>)>;

    SimulatedARPlatform();

    SimulatedRoom& Room() { return *m_room; }
    void SetNetworkingMakers(MultipeerMaker multipeer, ARNetworkingMaker arNetworking);
    /// Networking in the shared room of every process on this machine, through its relay on loopback.
    void JoinSharedRoom();
    /// Shows the picture on this phone's screen to the other phones of its sessions, where it is held.
    void HoldUpScreen(const RoomWire::ScreenPicture& screen);

    /// What the capability check answers; a capable phone with its AR service up to date by default.
    void SetCapability(Veltrix::Ormek::ARHardwareCapability hardware, Veltrix::Ormek::ARSoftwareSupport software);
    int InstallRequests() const { return m_installRequests; }
    const std::string& DbowUrl() const { return m_dbowUrl; }

    std::shared_ptr<Veltrix::Ormek::IARSession> CreateSession(const Guid& stageIdentifier) override;
    std::shared_ptr<Veltrix::Ormek::IARWorldTrackingConfiguration> CreateWorldTrackingConfiguration() override;
    void CheckCapabilityAndSupport(
        Callback<void(Veltrix::Ormek::ARHardwareCapability, Veltrix::Ormek::ARSoftwareSupport)> answer) override;
    void RequestInstallARCore(bool userRequested, Veltrix::Ormek::InstallBehavior behavior,
                              Veltrix::Ormek::InstallMessageType message) override;
    void SetDbowUrl(const std::string& url) override { m_dbowUrl = url; }
    std::shared_ptr<Veltrix::Ormek::IMultipeerNetworking>
    CreateMultipeerNetworking(Veltrix::Ormek::RuntimeEnvironment environment,
                              const Veltrix::Ormek::ServerConfiguration& configuration,
                              const Guid& stageIdentifier) override;
    std::shared_ptr<Veltrix::Ormek::IARNetworking>
    CreateARNetworking(Ref<Veltrix::Ormek::IARSession> session,
                       std::shared_ptr<Veltrix::Ormek::IMultipeerNetworking> networking) override;
    std::shared_ptr<Veltrix::Ormek::IARCameraFeed> CreateCameraFeed(Ref<Veltrix::Ormek::IARSession> session,
                                                                    Veltrix::Ormek::CameraFeedResolution resolution,
                                                                    Veltrix::Ormek::TextureType textureType) override;

private:
    std::shared_ptr<SimulatedRoom> m_room;
    MultipeerMaker m_makeMultipeer;
    std::vector<std::weak_ptr<SimulatedMultipeerNetworking>> m_networkings;
    ARNetworkingMaker m_makeARNetworking;
    Veltrix::Ormek::ARHardwareCapability m_hardware = Veltrix::Ormek::ARHardwareCapability::Capable;
    Veltrix::Ormek::ARSoftwareSupport m_software = Veltrix::Ormek::ARSoftwareSupport::Supported;
    int m_installRequests = 0;
    std::string m_dbowUrl;
};

} // namespace Sandbox

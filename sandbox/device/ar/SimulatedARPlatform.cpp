/*
 * Registers a simulated AR platform with the device and builds the sessions, networking and camera
 * feeds the game asks it for. The sessions and the shared-room networking are given the same
 * SimulatedRoom. Networking goes through two replaceable maker functions, which JoinSharedRoom
 * fills in, and without them the create calls return null. The platform remembers the networkings
 * it made only weakly, so that HoldUpScreen can reach those still in use.
 */
#include "sandbox/device/ar/SimulatedARPlatform.h"

#include "engine/ports/HostSettings.h"
#include "engine/runtime/Workers.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/ar/SimulatedARSession.h"
#include "sandbox/device/ar/SimulatedNetworking.h"

namespace Sandbox {

using namespace Veltrix::Ormek;

namespace {

// Joins the shared room right after adding the platform, as a new platform has no networking
// makers.
const Device::Extension AR([](Device& device) {
    SimulatedARPlatform& platform = device.Add<SimulatedARPlatform, IOrmekPlatform>();
    platform.JoinSharedRoom();
    HostSettings::Set("ar.backendEndpoint", "https://localhost:8084/publickey");
});

} // namespace

SimulatedARPlatform::SimulatedARPlatform()
    : m_room(std::make_shared<SimulatedRoom>())
{
}

void SimulatedARPlatform::SetNetworkingMakers(MultipeerMaker multipeer, ARNetworkingMaker arNetworking)
{
    // An empty function is allowed and makes the matching create call return null.
    m_makeMultipeer = std::move(multipeer);
    m_makeARNetworking = std::move(arNetworking);
}

void SimulatedARPlatform::JoinSharedRoom()
{
    SetNetworkingMakers(
        [this](RuntimeEnvironment, const ServerConfiguration& configuration, const Guid& stageIdentifier) {
            auto networking = std::make_shared<SimulatedMultipeerNetworking>(m_room, configuration, stageIdentifier);
            // Clears out dead entries before adding one, so the list doesn't grow with every
            // networking ever made.
            std::erase_if(m_networkings, [](const auto& weak) { return weak.expired(); });
            m_networkings.push_back(networking);
            return networking;
        },
        [](Ref<IARSession> session,
           std::shared_ptr<IMultipeerNetworking> networking) -> std::shared_ptr<IARNetworking> {
            auto simulated = std::dynamic_pointer_cast<SimulatedMultipeerNetworking>(networking);
            // The cast gives null for a null networking and for one of another type, so both end
            // here, as does a missing session.
            if (!session || !simulated)
                return nullptr;
            return std::make_shared<SimulatedARNetworking>(session, std::move(simulated));
        });
}

void SimulatedARPlatform::HoldUpScreen(const RoomWire::ScreenPicture& screen)
{
    for (const auto& weak : m_networkings) {
        // The lock keeps the networking alive during the call. One that is disposed but still
        // referenced is skipped.
        if (const auto networking = weak.lock(); networking && !networking->IsDisposed())
            networking->HoldUpScreen(screen);
    }
}

void SimulatedARPlatform::SetCapability(ARHardwareCapability hardware, ARSoftwareSupport software)
{
    m_hardware = hardware;
    m_software = software;
}

std::shared_ptr<IARSession> SimulatedARPlatform::CreateSession(const Guid& stageIdentifier)
{
    return std::make_shared<SimulatedARSession>(m_room, stageIdentifier);
}

std::shared_ptr<IARWorldTrackingConfiguration> SimulatedARPlatform::CreateWorldTrackingConfiguration()
{
    return std::make_shared<IARWorldTrackingConfiguration>();
}

void SimulatedARPlatform::CheckCapabilityAndSupport(Callback<void(ARHardwareCapability, ARSoftwareSupport)> answer)
{
    // Both values are copied now, so a later SetCapability doesn't change an answer already on its
    // way. Posting means the callback isn't run inside this call.
    MainThread::Post(Unowned([answer, hardware = m_hardware, software = m_software] { answer(hardware, software); }));
}

void SimulatedARPlatform::RequestInstallARCore(bool, InstallBehavior, InstallMessageType)
{
    // Installs nothing: the arguments are ignored and only the count is kept.
    ++m_installRequests;
}

std::shared_ptr<IMultipeerNetworking>
SimulatedARPlatform::CreateMultipeerNetworking(RuntimeEnvironment environment, const ServerConfiguration& configuration,
                                               const Guid& stageIdentifier)
{
    return m_makeMultipeer ? m_makeMultipeer(environment, configuration, stageIdentifier) : nullptr;
}

std::shared_ptr<IARNetworking> SimulatedARPlatform::CreateARNetworking(Ref<IARSession> session,
                                                                       std::shared_ptr<IMultipeerNetworking> networking)
{
    return m_makeARNetworking ? m_makeARNetworking(std::move(session), std::move(networking)) : nullptr;
}

std::shared_ptr<IARCameraFeed>
SimulatedARPlatform::CreateCameraFeed(Ref<IARSession> session, CameraFeedResolution resolution, TextureType textureType)
{
    const Ref<SimulatedARSession> simulated = session.As<SimulatedARSession>();
    // A feed reads its pixels from a SimulatedARSession, so any other session, or none, gets no
    // feed.
    if (!simulated)
        return nullptr;
    return std::make_shared<SimulatedCameraFeed>(simulated, resolution, textureType);
}

} // namespace Sandbox

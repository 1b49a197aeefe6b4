#pragma once

#include "ar/sdk/IARCameraFeed.h"
#include "ar/sdk/IARNetworking.h"

#include <functional>
#include <memory>

// What the phone's AR platform and the SDK's native library supply. The host provides it as a port; the factories
// of ARFactories.h are the game's way to it.

namespace Veltrix::Ormek {

class IOrmekPlatform {
public:
    virtual ~IOrmekPlatform() = default;

    virtual std::shared_ptr<IARSession> CreateSession(const Guid& stageIdentifier) = 0;
    virtual std::shared_ptr<IARWorldTrackingConfiguration> CreateWorldTrackingConfiguration() = 0;
    /// Calls back later, on the main thread.
    virtual void CheckCapabilityAndSupport(Callback<void(ARHardwareCapability, ARSoftwareSupport)> answer) = 0;
    virtual void RequestInstallARCore(bool userRequested, InstallBehavior behavior, InstallMessageType message) = 0;
    virtual void SetDbowUrl(const std::string& url) = 0;

    /// Null when the platform has no networking for the session's environment.
    virtual std::shared_ptr<IMultipeerNetworking> CreateMultipeerNetworking(RuntimeEnvironment environment,
                                                                            const ServerConfiguration& configuration,
                                                                            const Guid& stageIdentifier) = 0;
    virtual std::shared_ptr<IARNetworking> CreateARNetworking(Ref<IARSession> session,
                                                              std::shared_ptr<IMultipeerNetworking> networking) = 0;
    virtual std::shared_ptr<IARCameraFeed> CreateCameraFeed(Ref<IARSession> session, CameraFeedResolution resolution,
                                                            TextureType textureType) = 0;
};

} // namespace Veltrix::Ormek

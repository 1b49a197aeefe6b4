#pragma once

#include "ar/sdk/IOrmekPlatform.h"

#include <memory>
#include <string>

// The AR SDK's entry points. Each picks the implementation the host's AR platform supplies; their process-wide
// registries are guarded by locks, and their events come on the main thread.

namespace Veltrix::Ormek {

class ARSessionFactory {
public:
    /// (session, is local).
    using InitializedHandler = Callback<void(Ref<IARSession>, bool)>;

    /// An empty stage identifier lets the platform choose its default environment. The caller owns the session.
    static std::shared_ptr<IARSession> Create(const Guid& stageIdentifier = {});
    /// Also calls the handler at once with the active session, if there is one, so late listeners learn of it.
    static void AddSessionInitialized(InitializedHandler handler);
    static void RemoveSessionInitialized(const InitializedHandler& handler);
    /// Null when no session lives.
    static Ref<IARSession> ActiveSession();
};

class ARWorldTrackingConfigurationFactory {
public:
    static std::shared_ptr<IARWorldTrackingConfiguration> Create();
    static void CheckCapabilityAndSupport(Callback<void(ARHardwareCapability, ARSoftwareSupport)> answer);
};

class ARCoreInstaller {
public:
    static void RequestInstallARCore(bool userRequested, InstallBehavior behavior, InstallMessageType message);
};

class OrmekGlobalConfig {
public:
    /// Where the relocalisation vocabulary is downloaded from.
    static void SetDbowUrl(const std::string& url);
};

class MultipeerNetworkingFactory {
public:
    using InitializedHandler = Callback<void(Ref<IMultipeerNetworking>)>;

    /// Throws InvalidOperationError when the platform has none for the environment.
    static std::shared_ptr<IMultipeerNetworking>
    Create(RuntimeEnvironment environment, const ServerConfiguration& configuration, const Guid& stageIdentifier);
    /// Also calls the handler at once for every networking that lives.
    static void AddNetworkingInitialized(InitializedHandler handler);
    static void RemoveNetworkingInitialized(const InitializedHandler& handler);
};

class ARNetworkingFactory {
public:
    /// With the SDK's own backend.
    static std::shared_ptr<IARNetworking> Create(Ref<IARSession> session);
    /// Throws ArgumentError naming "session" when it is missing.
    static std::shared_ptr<IARNetworking> Create(Ref<IARSession> session, const ServerConfiguration& configuration);
};

class ARSessionCameraFeedExtension {
public:
    /// Made at the first request and reused for the same session while it lives.
    static std::shared_ptr<IARCameraFeed> GetCameraFeed(Ref<IARSession> session, CameraFeedResolution resolution,
                                                        TextureType textureType);
};

} // namespace Veltrix::Ormek

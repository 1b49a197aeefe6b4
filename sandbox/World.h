#pragma once

#include "sandbox/device/Device.h"
#include "sandbox/device/PluginProbe.h"
#include "sandbox/server/Server.h"

namespace Sandbox {

/// All that lies outside the client: the server, the phone, and the host settings that lead to them and to the
/// plugin. It outlasts the client's Runtime, which should end first.
class World final : public virtual Object {
public:
    struct Options {
        Files::Path streamingAssets;
        /// "host:port", or its https origin, of a server that runs elsewhere. Without it the world has a server of
        /// its own.
        std::string serverAddress;
        /// The certificate that the server elsewhere wrote (Server::CERTIFICATE_FILE), to trust it by.
        Files::Path trustedCertificate;
    };

    World(Runtime& runtime, Files::Path dataFolder, Options options = {});

    /// Sets the same phone and server up for the next Runtime. Their clocks go on from where they stopped.
    void Attach(Runtime& runtime);

    Device& GetDevice() { return *m_device; }
    PluginProbe& GetPluginProbe() { return GetDevice().Get<PluginProbe>(); }
    bool HasOwnServer() const { return m_server != nullptr; }
    /// Throws InvalidOperationError when the server runs elsewhere.
    Server& GetServer();

    /// The batches and web requests that have not been answered, one line each.
    std::vector<std::string> OpenRequests();
    void ReleaseHeldReplies();

private:
    std::map<std::string, std::string> ServerSettings();
    void OnQuitting();

    Files::Path m_dataFolder;
    Options m_options;
    std::unique_ptr<Server> m_server;
    std::optional<Device> m_device;
    std::optional<DateTime> m_phoneTimeAtQuit;
};

} // namespace Sandbox

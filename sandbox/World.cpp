/*
 * Sets up what surrounds an engine: the phone's clock, a server of its own or one elsewhere, the
 * host settings, the content and the device. The constructor and each later start go through
 * Attach, and OnQuitting stores the time and stops the server's clock for the next Attach to
 * resume. Requests and held replies are gathered from both the plugin and the web layer.
 */
#include "sandbox/World.h"

#include "engine/base/Log.h"
#include "engine/ports/HostSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "platform/plugin/native/PluginUtils.h"
#include "platform/plugin/native/QxEntryPoints.h"
#include "sandbox/content/Authored.h"

#include <dlfcn.h>

namespace Sandbox {

namespace {

/// The plugin is built beside the library that holds this function.
std::string PluginPath()
{
    // Looks up the library by the address of this very function, so the path does not depend on
    // the working directory.
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&PluginPath), &library);
    return Files::Path(library.dli_fname).replace_filename("libVeltrixLabsPlugin.so");
}

} // namespace

World::World(Runtime& runtime, Files::Path dataFolder, Options options)
    : m_dataFolder(std::move(dataFolder))
    , m_options(std::move(options))
    , m_server(m_options.serverAddress.empty() ? std::make_unique<Server>(m_dataFolder / "server") : nullptr)
{
    Attach(runtime);
}

void World::Attach(Runtime& runtime)
{
    // Empty at the first start, when the clock is left as it is. Later the phone resumes at the
    // moment it quit, so the time between two engines does not count.
    if (m_phoneTimeAtQuit)
        Time::SetUtcNow(*m_phoneTimeAtQuit);
    if (m_server)
        m_server->SetClockRunning(true);

    HostSettings::Set(Quarnix::QxEntryPoints::LIBRARY_SETTING, PluginPath());
    // With a server elsewhere this makes a web request and throws if it cannot join, before the
    // device is made.
    for (const auto& [name, value] : ServerSettings())
        HostSettings::Set(name, value);
    Authored::Mount();
    m_device.emplace(runtime, m_dataFolder, m_options.streamingAssets);
    Authored::Mount();
    Application::Quitting() += {this, &World::OnQuitting};
}

Server& World::GetServer()
{
    if (!m_server)
        throw InvalidOperationError("The server runs elsewhere, at {}", m_options.serverAddress);
    return *m_server;
}

std::vector<std::string> World::OpenRequests()
{
    // The plugin's batches come first, then the web requests.
    std::vector<std::string> lines = GetPluginProbe().OpenBatches();
    std::ranges::move(Web::OpenRequests(), std::back_inserter(lines));
    return lines;
}

void World::ReleaseHeldReplies()
{
    GetPluginProbe().ReleaseHeldReplies();
    Web::ReleaseHeldReplies();
}

std::map<std::string, std::string> World::ServerSettings()
{
    // A server of its own hands over its settings directly, without a request or a certificate
    // file.
    if (m_server)
        return m_server->Settings();
    const std::string& address = m_options.serverAddress;
    if (address.find("://") != std::string::npos && !address.starts_with("https://"))
        throw ArgumentError("The server at {} is joined over https only", address);
    if (m_options.trustedCertificate.empty())
        throw ArgumentError("Joining the server at {} needs the certificate file that it wrote", address);
    // The trust comes from the file; the settings, the certificate among them, come only over that trust.
    HostSettings::Set(Web::TRUSTED_CERTIFICATE, Files::ReadText(m_options.trustedCertificate));
    WebRequest request =
        WebRequest::Get((address.starts_with("https://") ? "" : "https://") + address + Server::SETTINGS_PATH);
    request.timeout = Duration::FromSeconds(10);
    const WebResponse response = Web::Fetch(request);
    if (!response.IsSuccess())
        throw IoError("Cannot join the server at {}: {}", address, response.error);
    return FromJson<std::map<std::string, std::string>>(response.Text());
}

void World::OnQuitting()
{
    // Read while the engine still runs, for Attach to give to the next one.
    m_phoneTimeAtQuit = Time::UtcNow();
    if (m_server)
        m_server->SetClockRunning(false);
    if (const size_t leaked = Quarnix::PluginUtils::LiveHandleCount())
        LogError("{} handles were never released by the plugin", leaked);
}

} // namespace Sandbox

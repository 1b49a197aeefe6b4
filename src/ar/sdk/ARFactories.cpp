/*
 * Hands out the AR platform's sessions, networkings and camera feeds and keeps process-wide
 * records of them. A session or multipeer networking is made by the platform, hooked to the
 * watcher, recorded under its registry's lock and then announced to listeners with the lock
 * released. When it raises Deinitialized, the watcher drops its record and, for a session, the
 * cached feed. The configuration, installer and vocabulary calls go straight to the platform.
 */
#include "ar/sdk/ARFactories.h"

#include "engine/base/ProcessWide.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Ports.h"

#include <mutex>
#include <unordered_map>

namespace Veltrix::Ormek {

namespace {

constexpr const char* BACKEND_ENDPOINT_SETTING = "ar.backendEndpoint";
constexpr int DEFAULT_HEARTBEAT = 1000;

IOrmekPlatform& Platform()
{
    return Ports::Get<IOrmekPlatform>();
}

// Holds only the session created last, not all that live; the shared_ptr goes to the caller.
struct SessionRegistry {
    std::mutex lock;
    Ref<IARSession> active;
    Event<Ref<IARSession>, bool> initialized;
};

struct NetworkingRegistry {
    std::mutex lock;
    std::vector<Ref<IMultipeerNetworking>> live;
    Event<Ref<IMultipeerNetworking>> initialized;
};

// Keyed by the identity of the session's lifetime. The session Ref beside the feed lets
// GetCameraFeed spot entries whose session is gone; the shared_ptr keeps the feed alive at least
// until its entry is erased.
struct FeedRegistry {
    std::mutex lock;
    std::unordered_map<const void*, std::pair<Ref<IARSession>, std::shared_ptr<IARCameraFeed>>> feeds;
};

ProcessWide<SessionRegistry> s_sessions;
ProcessWide<NetworkingRegistry> s_networkings;
ProcessWide<FeedRegistry> s_feeds;

/// Forgets a session's registrations once it is deinitialized.
class SessionWatcher final : public virtual Object {
public:
    void OnSessionEnded(Ref<IARSession> session)
    {
        {
            const std::lock_guard lock(s_sessions->lock);
            // Ending an older session leaves a newer active one in place: after creating A and
            // then B, the end of A changes nothing here.
            if (s_sessions->active.Get() == session.Get() || !s_sessions->active)
                s_sessions->active = nullptr;
        }
        const std::lock_guard lock(s_feeds->lock);
        if (session)
            s_feeds->feeds.erase(session->GetLifetime().Identity());
    }

    void OnNetworkingEnded(Ref<IMultipeerNetworking> networking)
    {
        const std::lock_guard lock(s_networkings->lock);
        std::erase_if(s_networkings->live,
                      [&](const Ref<IMultipeerNetworking>& old) { return !old || old.Get() == networking.Get(); });
    }
};

ProcessWide<SessionWatcher> s_watcher;

} // namespace

ServerConfiguration ServerConfiguration::ARBE()
{
    return {
        .HeartbeatFrequency = DEFAULT_HEARTBEAT,
        .Endpoint = HostSettings::Find(BACKEND_ENDPOINT_SETTING).value_or(""),
        .ClientMetadata = {},
    };
}

std::shared_ptr<IARSession> ARSessionFactory::Create(const Guid& stageIdentifier)
{
    std::shared_ptr<IARSession> session = Platform().CreateSession(stageIdentifier);
    if (!session)
        throw InvalidOperationError("The AR platform made no session.");
    session->Deinitialized += {&*s_watcher, &SessionWatcher::OnSessionEnded};
    Event<Ref<IARSession>, bool> initialized;
    {
        const std::lock_guard lock(s_sessions->lock);
        s_sessions->active = session.get();
        // The listeners are copied under the lock and called after it is released, since a
        // std::mutex cannot be locked again by its holder and a listener may call back into this
        // factory.
        initialized = s_sessions->initialized;
    }
    initialized.RaiseGuarded(session.get(), true);
    return session;
}

void ARSessionFactory::AddSessionInitialized(InitializedHandler handler)
{
    Ref<IARSession> active;
    {
        // Registering and reading the active session form one step. Create likewise sets the
        // active session and copies the listeners under this lock, so a handler added during a
        // Create learns of the new session one way, not both: through the copy if it registered
        // first, through the active session if it came later.
        const std::lock_guard lock(s_sessions->lock);
        s_sessions->initialized += handler;
        active = s_sessions->active;
    }
    if (active)
        handler(active, true);
}

void ARSessionFactory::RemoveSessionInitialized(const InitializedHandler& handler)
{
    const std::lock_guard lock(s_sessions->lock);
    s_sessions->initialized -= handler;
}

Ref<IARSession> ARSessionFactory::ActiveSession()
{
    const std::lock_guard lock(s_sessions->lock);
    return s_sessions->active;
}

std::shared_ptr<IARWorldTrackingConfiguration> ARWorldTrackingConfigurationFactory::Create()
{
    return Platform().CreateWorldTrackingConfiguration();
}

void ARWorldTrackingConfigurationFactory::CheckCapabilityAndSupport(
    Callback<void(ARHardwareCapability, ARSoftwareSupport)> answer)
{
    Platform().CheckCapabilityAndSupport(std::move(answer));
}

void ARCoreInstaller::RequestInstallARCore(bool userRequested, InstallBehavior behavior, InstallMessageType message)
{
    Platform().RequestInstallARCore(userRequested, behavior, message);
}

void OrmekGlobalConfig::SetDbowUrl(const std::string& url)
{
    Platform().SetDbowUrl(url);
}

std::shared_ptr<IMultipeerNetworking> MultipeerNetworkingFactory::Create(RuntimeEnvironment environment,
                                                                         const ServerConfiguration& configuration,
                                                                         const Guid& stageIdentifier)
{
    std::shared_ptr<IMultipeerNetworking> networking =
        Platform().CreateMultipeerNetworking(environment, configuration, stageIdentifier);
    if (!networking)
        throw InvalidOperationError("The AR platform has no multipeer networking for this session.");
    networking->Deinitialized += {&*s_watcher, &SessionWatcher::OnNetworkingEnded};
    Event<Ref<IMultipeerNetworking>> initialized;
    {
        const std::lock_guard lock(s_networkings->lock);
        s_networkings->live.emplace_back(networking.get());
        initialized = s_networkings->initialized;
    }
    initialized.RaiseGuarded(networking.get());
    return networking;
}

void MultipeerNetworkingFactory::AddNetworkingInitialized(InitializedHandler handler)
{
    std::vector<Ref<IMultipeerNetworking>> live;
    {
        const std::lock_guard lock(s_networkings->lock);
        s_networkings->initialized += handler;
        // A copy is walked, so a handler may create or end networkings meanwhile without
        // disturbing the loop; entries that have turned null are skipped.
        live = s_networkings->live;
    }
    for (const Ref<IMultipeerNetworking>& networking : live) {
        if (networking)
            handler(networking);
    }
}

void MultipeerNetworkingFactory::RemoveNetworkingInitialized(const InitializedHandler& handler)
{
    const std::lock_guard lock(s_networkings->lock);
    s_networkings->initialized -= handler;
}

std::shared_ptr<IARNetworking> ARNetworkingFactory::Create(Ref<IARSession> session)
{
    std::shared_ptr<IARNetworking> networking;
    try {
        networking = Create(std::move(session), ServerConfiguration::ARBE());
    } catch (const ArgumentError&) {
        // A null session reaches the caller as ArgumentError. Other Errors are dropped by the next
        // clause and, with the networking still null, end in the InvalidOperationError below, as
        // does a null answer from the platform.
        throw;
    } catch (const Error&) {
    }
    if (!networking)
        throw InvalidOperationError("Could not create an ARNetworking with the provided ARSession");
    return networking;
}

std::shared_ptr<IARNetworking> ARNetworkingFactory::Create(Ref<IARSession> session,
                                                           const ServerConfiguration& configuration)
{
    if (!session)
        throw ArgumentError("Value cannot be null. (Parameter 'session')");
    std::shared_ptr<IMultipeerNetworking> multipeer =
        MultipeerNetworkingFactory::Create(session->Environment(), configuration, session->StageIdentifier());
    // A null from the platform is returned as it is here; the one-argument overload turns it into
    // an exception.
    return Platform().CreateARNetworking(session, std::move(multipeer));
}

std::shared_ptr<IARCameraFeed> ARSessionCameraFeedExtension::GetCameraFeed(Ref<IARSession> session,
                                                                           CameraFeedResolution resolution,
                                                                           TextureType textureType)
{
    if (!session)
        throw ArgumentError("Value cannot be null. (Parameter 'session')");
    const void* key = session->GetLifetime().Identity();
    {
        const std::lock_guard lock(s_feeds->lock);
        // Runs before the lookup, so an entry of a dead session cannot answer for a new one that
        // happens to have the same key.
        std::erase_if(s_feeds->feeds, [](const auto& entry) { return !entry.second.first; });
        // Resolution and texture type count only when the feed is made: a later request with other
        // values gets the existing feed.
        if (const auto found = s_feeds->feeds.find(key); found != s_feeds->feeds.end())
            return found->second.second;
    }
    std::shared_ptr<IARCameraFeed> feed = Platform().CreateCameraFeed(session, resolution, textureType);
    if (!feed)
        throw InvalidOperationError("The AR platform has no camera feed for this session.");
    const std::lock_guard lock(s_feeds->lock);
    // The feed was made outside the lock, so another thread may have stored one meanwhile. In that
    // case try_emplace keeps the earlier entry and its feed is returned, so both callers share it
    // and the one made here is let go.
    return s_feeds->feeds.try_emplace(key, session, feed).first->second.second;
}

} // namespace Veltrix::Ormek

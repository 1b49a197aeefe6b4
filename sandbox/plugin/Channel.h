#pragma once

#include "engine/base/DateTime.h"
#include "sandbox/device/PluginProbe.h"
#include "sandbox/plugin/EntityScene.h"

#include <list>

namespace Sandbox::Plugin {

/// A batch as the client handed it over.
struct Batch {
    int32_t rpcId = 0;
    std::vector<Wire::Action> actions;
    Duration timeout;
    Duration retryDelay;
    ClientCallback onReply;
};

/// The session with the server and the batches on their way. It lives on the plugin's thread, and does its work
/// only in Pump, one request after another, so that a simulated run always takes the same course.
class Channel {
public:
    Channel(const ClientEvents& events, EntityScene& scene, PluginProbe& probe);

    void SetServer(const std::string& hostPort);
    void SetUserAgent(std::string userAgent) { m_userAgent = std::move(userAgent); }
    /// Told with every exchange from now on, as the real plugin tells the server where the player is.
    void SetPosition(double latitude, double longitude)
    {
        m_position = Wire::Position{.Latitude = latitude, .Longitude = longitude};
    }
    void SignIn(Wire::SignInRequest request);
    /// Sends what it still can and fails the rest. After a sign-in that failed, the batches go on waiting.
    void Terminate(Duration now);
    void Add(Batch batch);
    void AskForNews(bool wantsAllEntities);
    void ReleaseHeldReplies();
    void FailAll(RpcStatus status);

    /// Does what is due, and tells when there will be more.
    Duration Pump(Duration now);

private:
    template <class Reply>
    struct Answer {
        std::optional<Reply> reply; ///< None when nothing readable came.
        Duration due;               ///< Later than now when the server holds it back.
    };

    struct OpenBatch : Batch {
        std::optional<Duration> deadline; ///< From the first attempt on.
        Duration nextAttempt;
        std::optional<Answer<Wire::ExchangeReply>> answer;
    };

    template <class Reply>
    Answer<Reply> Post(const char* path, Protocol::MessageView request, Duration now);
    void PumpSignIn(Duration now);
    /// Gives true once the batch has been answered.
    bool PumpBatch(OpenBatch& batch, Duration now);
    Answer<Wire::ExchangeReply> Exchange(std::vector<Wire::Action> actions, Duration now);
    void Deliver(Wire::ExchangeReply& news);
    void Reply(const OpenBatch& batch, RpcStatus status, std::span<const Bytes> payloads = {});
    void Raise(NativeChannelAuthEvent event);
    Duration NextDue() const;

    const ClientEvents& m_events;
    EntityScene& m_scene;
    PluginProbe& m_probe;

    std::string m_origin;
    std::string m_userAgent;
    std::string m_session;
    bool m_wasAuthorized = false; ///< Stays set while an expired session is renewed.
    std::optional<Wire::SignInRequest> m_signIn;
    std::optional<Answer<Wire::SignInReply>> m_signInAnswer;
    std::optional<Duration> m_askForTokenAt;
    /// Why the server last ended a session.
    RpcStatus m_endStatus = RpcStatus::CancelledRequest;

    std::list<OpenBatch> m_batches;
    Duration m_nextPoll;
    bool m_wantsAllEntities = false;
    std::optional<Wire::Position> m_position;
};

} // namespace Sandbox::Plugin

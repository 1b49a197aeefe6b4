#pragma once

#include "core/api/plugin/PluginSingleton.h"
#include "platform/plugin/auth/IAuthManager.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/platform/ProxyRpc.h"
#include "sandbox/World.h"
#include "sandbox/server/UserAuthSource.h"
#include "sandbox/server/features/map/MapTiles.h"
#include "tests/support/ContainerTest.h"

namespace Sandbox {

/// Adds the sandbox's phone and server to a fixture. The plugin starts when it is first used, and holds requests
/// until SignIn. Its errors are lines of the engine's log, which begin "[plugin".
template <class Fixture>
class WithSandbox : public Fixture {
protected:
    // Tests draw the generated town, which is quick, on every machine; the journeys show the real city where its
    // survey is installed.
    WithSandbox() { ServeGround(GetServer(), Tiles::Ground::Town); }
    ~WithSandbox() override { this->StopEngine(); }

    World& GetWorld() { return m_world; }
    Server& GetServer() { return m_world.GetServer(); }
    Device& GetDevice() { return m_world.GetDevice(); }
    static Ref<Quarnix::IQuarnixPlugin> GetPlugin() { return Tavro::PluginSingleton::Get(); }

    /// The client starts anew, on the same phone and with the same server.
    void RestartEngine()
    {
        Fixture::RestartEngine();
        m_world.Attach(this->GetRuntime());
    }

    /// Starts a session without the game's sign-in flow, and gives the account's id.
    std::string SignIn(const std::string& user = "ada")
    {
        const Ref<Quarnix::IAuthManager> auth = GetPlugin()->AuthManager();
        const Object listening;
        bool isAuthorized = false;
        auth->AuthEvents() +=
            {&listening, [&](Quarnix::AuthEvent event) { isAuthorized |= event == Quarnix::AuthEvent::Authorized; }};
        auth->StartSession(GetServer().Url(), std::make_shared<UserAuthSource>(user));
        if (!this->RunUntil([&] { return isAuthorized; }))
            throw InvalidOperationError("{} could not sign in", user);
        return GetServer().EnsureAccount(UserAuthSource::PROVIDER, user);
    }

    /// Sends one action through the plugin and runs until its reply. Throws RpcException when the batch fails.
    template <auto Id>
    Protocol::ReplyOf<Id> Ask(Protocol::RequestOf<Id> request)
    {
        return Protocol::ReplyOf<Id>::Parse(AskRaw(Id, std::move(request)));
    }

    /// The same for any id, with the reply unparsed.
    Bytes AskRaw(ActionId action, Protocol::AnyMessage request)
    {
        if (action.isProxied) {
            const Com::Veltrixproject::Platform::ProxyRequestProto envelope{.Action = uint32_t(action.number),
                                                                            .Payload = request.View().ToBytes()};
            return Ask<Veltrix::Platform::Protos::PlatformClientAction::PROXY_SOCIAL_ACTION>(envelope).Payload;
        }
        const Ref<Quarnix::IRpcManager> rpc = GetPlugin()->RpcManager();
        const Object waiting;
        std::optional<Bytes> reply;
        std::exception_ptr error;
        const auto onReply = [&](const Quarnix::ResponseFuture& future) {
            try {
                const ByteView bytes = future.Value().CodedInputStream();
                reply.emplace(bytes.begin(), bytes.end());
            } catch (const Quarnix::RpcException&) {
                error = std::current_exception();
            }
        };
        rpc->Send(rpc->CreateActionRequest(action.number, std::move(request), {&waiting, onReply}),
                  rpc->DefaultTimeoutMs(), rpc->DefaultRetryDelayMs());
        if (!this->RunUntil([&] { return reply || error; }))
            throw InvalidOperationError("{} was not answered; is anyone signed in?", action.ToString());
        if (error)
            std::rethrow_exception(error);
        return std::move(*reply);
    }

private:
    World m_world{this->GetRuntime(), this->Folder()};
};

using SandboxTest = WithSandbox<ContainerTest>;

} // namespace Sandbox

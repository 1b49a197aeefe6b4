/*
 * Declares the component behind the background API service. Public calls go straight to the native
 * library or out as server requests, and the ones answered later return futures. Static callbacks
 * put their results into the action queue, which the component's update empties step by step, so
 * promises are completed there and not inside the callback.
 */
#pragma once

#include "engine/ports/Java.h"
#include "engine/scene/Component.h"
#include "platform/accounts/pacewell/api/IBackgroundApiService.h"
#include "platform/accounts/pacewell/util/NativeCalls.h"
#include "platform/accounts/pacewell/util/RpcHelper.h"

namespace Com::Veltrixproject::Platform::Auth {
struct BackgroundToken;
}

namespace Veltrix::Platform::Pacewell::inline BackgroundApiService {

/// Starts the native client, keeps the server's settings in step with it, and brings its callbacks to the main thread.
class BackgroundApiServiceImpl final : public Component, public IBackgroundApiService {
public:
    bool InitializeAPIService(const std::string& host, int32_t intVersion, const std::string& productName,
                              const std::string& version, const std::string& tokenIdentifier,
                              Ref<Quarnix::IQuarnixPlugin> plugin) override;
    // The future gives false for a failed request or an unconfirmed reply.
    Future<bool> ConfigureServices(BgService services, bool updateServerSettings) override;
    void GetAndUpdateBackgroundToken() override;

    BgService ServicesAvailable() const override;
    BgService ConfiguredServices() const override;
    BgPermission PermissionsRequired(BgService service) const override;
    BgPermissionStatus PermissionStatus(BgPermission permission) const override;
    Future<BgPermissionStatus> RequestPermission(BgPermission permission) override;

    bool CreateBreadcrumbSession(const BreadcrumbSessionInfo& info) override;
    Future<bool> EnableBreadcrumbSession(const std::string& sessionId, bool enabled) override;
    BreadcrumbSessionState QueryBreadcrumbSession(const std::string& sessionId) const override;
    void OnLogout() override;

    bool LocationDataIsAvailableInBackground() const;
    bool HasPreciseLocationAccess() const;

private:
    void OnAwake() override;
    // Runs one queued action per update, so two callbacks that arrive together are finished in two
    // successive updates.
    void OnUpdate() override { m_actions.RunOne(); }
    void OnDestroy() override;

    /// None if the Android side throws.
    std::optional<ApiError> StartAndroidClient();
    Quarnix::ActionRequestPtr ReadSettingsRequest(Promise<bool> promise);
    Quarnix::ActionRequestPtr StoreSettingsRequest(BgService services, Promise<bool> promise);
    void ApplyLocally(BgService services);
    // Null is allowed and leaves the library without a token.
    ApiError UpdateBackgroundToken(const Com::Veltrixproject::Platform::Auth::BackgroundToken* token);

    static void PermissionsCallback(uint64_t status);
    Routine FinishPermissionsRequest(BgPermissionStatus status);
    static void SessionCallback(bool success);
    void FinishSessionRequest(bool success);

    // Holds what the native callbacks leave to be done; the callbacks themselves complete no
    // promise.
    ActionQueue m_actions;
    // Empty until the native libraries have loaded, and emptied again in OnDestroy.
    JavaObject m_entryClass;
    JavaObject m_activity;
    // Separate from the session request, so one of each kind may be open at the same time.
    PendingRequest<BgPermissionStatus> m_permissionRequest;
    PendingRequest<bool> m_sessionRequest;
    // Sent as the device type when the background token is requested.
    std::string m_tokenIdentifier;
    // Null until InitializeAPIService, so code that may run earlier has to test it.
    Ref<Quarnix::IQuarnixPlugin> m_plugin;
    Util::RpcHelper m_rpcHelper;
};

} // namespace Veltrix::Platform::Pacewell::inline BackgroundApiService

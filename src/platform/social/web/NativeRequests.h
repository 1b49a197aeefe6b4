#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "foundation/promises/Future.h"

#include <memory>

// The device requests of the web view module's pages: two permissions, their prompts, and clipboard writes. On the
// phone they go over the module's Android class.

namespace Veltrix::Platform::SocialWebview {

namespace Android {

/// The Android class's two answers.
enum class PermissionStatus : int32_t { Granted = 0, Denied = 1 };

struct CopyToClipboardRequest {
    static void Describe(TypeBuilder<CopyToClipboardRequest>& type);
    std::string ContentToCopy;
};

struct HasPermissionRequest {
    static void Describe(TypeBuilder<HasPermissionRequest>& type);
    std::string PermissionType; ///< "LocationWhenInUse" or "Notifications".
};

struct RequestPermissionRequest {
    static void Describe(TypeBuilder<RequestPermissionRequest>& type);
    std::string PermissionType;
};

struct PermissionStatusResponse {
    static void Describe(TypeBuilder<PermissionStatusResponse>& type);
    std::string PermissionStatus; ///< A value's name, or its number.
};

/// One operation for each message of the module's Android class. Two-way answers arrive while Update runs once a
/// frame; there is no time-out.
class AndroidSocialWebviewManager {
public:
    static constexpr const char* MANAGED_API = "com.veltrixlabs.platform.socialwebview.ManagedApi";

    /// Delivers the queued answers; the first call starts the channel.
    void Update();
    void CopyToClipboard(const std::string& contentToCopy);
    Promises::Future<PermissionStatus> HasPermission(const std::string& permissionType);
    Promises::Future<PermissionStatus> RequestPermission(const std::string& permissionType);
};

/// The status named by an answer: "Granted" or "Denied" as written, or decimal digits; none for anything else.
std::optional<PermissionStatus> ParsePermissionStatus(std::string_view text);

} // namespace Android

namespace Internal {

enum class PermissionStatus : int32_t { Granted = 1, Prompt = 2, Denied = 3 };

class INativeRequestService {
public:
    virtual ~INativeRequestService() = default;
    virtual void Update() = 0;
    virtual void CopyToClipboard(const std::string& contentToCopy) = 0;
    virtual Promises::Future<PermissionStatus> HasLocationWhenInUsePermission() = 0;
    virtual Promises::Future<PermissionStatus> HasNotificationPermission() = 0;
    virtual Promises::Future<PermissionStatus> RequestLocationWhenInUsePermission() = 0;
    virtual Promises::Future<PermissionStatus> RequestNotificationPermission() = 0;
};

/// Asks the module's Android class.
class AndroidRequestService final : public INativeRequestService {
public:
    void Update() override { m_androidManager.Update(); }
    void CopyToClipboard(const std::string& contentToCopy) override { m_androidManager.CopyToClipboard(contentToCopy); }
    Promises::Future<PermissionStatus> HasLocationWhenInUsePermission() override;
    Promises::Future<PermissionStatus> HasNotificationPermission() override;
    Promises::Future<PermissionStatus> RequestLocationWhenInUsePermission() override;
    Promises::Future<PermissionStatus> RequestNotificationPermission() override;

    /// Granted and Denied; any other value, after a failed assertion, is Denied.
    static PermissionStatus ToCommonPermissionStatus(Android::PermissionStatus status);

private:
    static Promises::Future<PermissionStatus>
    ConvertToCommonPermissionStatusFuture(const Promises::Future<Android::PermissionStatus>& future);

    Android::AndroidSocialWebviewManager m_androidManager;
};

/// Grants everything.
class MockNativeRequestService final : public INativeRequestService {
public:
    void Update() override {}
    void CopyToClipboard(const std::string& contentToCopy) override;
    Promises::Future<PermissionStatus> HasLocationWhenInUsePermission() override;
    Promises::Future<PermissionStatus> HasNotificationPermission() override;
    Promises::Future<PermissionStatus> RequestLocationWhenInUsePermission() override;
    Promises::Future<PermissionStatus> RequestNotificationPermission() override;
};

namespace NativeRequestServiceFactory {
std::shared_ptr<INativeRequestService> Create();
}

/// Between the runner and the device: the statuses, and the texts and booleans that the pages get for them.
class PermissionManager final : public virtual Object {
public:
    static constexpr const char* PermissionGrantedJsStr = "granted";
    static constexpr const char* PermissionDeniedJsStr = "denied";
    static constexpr const char* PermissionPromptJsStr = "prompt";

    void Initialize(std::shared_ptr<INativeRequestService> nativeRequestService)
    {
        m_nativeRequestService = std::move(nativeRequestService);
    }

    Promises::Future<PermissionStatus> HasNotificationPermission();
    Promises::Future<PermissionStatus> HasLocationWhenInUsePermission();
    Promises::Future<PermissionStatus> RequestNotificationPermission();
    Promises::Future<PermissionStatus> RequestLocationWhenInUsePermission();

    static std::string StatusToJsString(PermissionStatus status);
    static bool StatusToBool(PermissionStatus status);

private:
    std::shared_ptr<INativeRequestService> m_nativeRequestService;
};

} // namespace Internal
} // namespace Veltrix::Platform::SocialWebview

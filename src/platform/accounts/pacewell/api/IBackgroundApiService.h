#pragma once

#include "platform/accounts/pacewell/Pacewell.h"
#include "platform/plugin/Quarnix.h"

namespace Veltrix::Platform::Pacewell {

struct BreadcrumbSessionInfo {
    std::string context; ///< The session's id.
    int64_t durationS = 0;
    int32_t minUpdateIntervalS = 0;
    std::string notificationMessage;
};

struct BreadcrumbSessionState {
    int64_t remainingDurationS = 0;
    bool sessionActive = false;
};

inline namespace BackgroundApiService {

/// The native library, and the server's record of it, as the rest of the sync sees them. Main thread only.
class IBackgroundApiService : public virtual Object {
public:
    virtual bool InitializeAPIService(const std::string& host, int32_t intVersion, const std::string& productName,
                                      const std::string& version, const std::string& tokenIdentifier,
                                      Ref<Quarnix::IQuarnixPlugin> plugin) = 0;
    /// Never fails; true once a set is in force. With the server, a new set is applied when the server has stored it,
    /// and asking for the set that already runs applies the one the server has.
    virtual Future<bool> ConfigureServices(BgService services, bool updateServerSettings) = 0;
    virtual void GetAndUpdateBackgroundToken() = 0;

    virtual BgService ServicesAvailable() const = 0;
    virtual BgService ConfiguredServices() const = 0;
    virtual BgPermission PermissionsRequired(BgService service) const = 0;
    virtual BgPermissionStatus PermissionStatus(BgPermission permission) const = 0;
    /// One at a time.
    virtual Future<BgPermissionStatus> RequestPermission(BgPermission permission) = 0;

    virtual bool CreateBreadcrumbSession(const BreadcrumbSessionInfo& info) = 0;
    /// One at a time.
    virtual Future<bool> EnableBreadcrumbSession(const std::string& sessionId, bool enabled) = 0;
    virtual BreadcrumbSessionState QueryBreadcrumbSession(const std::string& sessionId) const = 0;

    /// Clears the token and stops every service, without telling the server.
    virtual void OnLogout() = 0;
};

namespace BackgroundApiServiceFactory {
/// Made on first use.
Ref<IBackgroundApiService> Instance();
} // namespace BackgroundApiServiceFactory

} // namespace BackgroundApiService
} // namespace Veltrix::Platform::Pacewell

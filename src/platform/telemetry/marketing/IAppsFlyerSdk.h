#pragma once

#include <string>

namespace Veltrix::Platform::Marketing::Ua {

/// The attribution SDK's engine API, as far as the wrapper uses it. The host supplies it as a port.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;
    virtual void initSDK(const std::string& devKey, const std::string& appID) = 0;
    virtual void startSDK() = 0;
    /// True stops all of the SDK's activity, false lets it run again.
    virtual void stopSDK(bool isSDKStopped) = 0;
    virtual bool isSDKStopped() const = 0;
    virtual void setCustomerUserId(const std::string& id) = 0;
};

} // namespace Veltrix::Platform::Marketing::Ua

#pragma once

#include "engine/object/Ref.h"

namespace Corvane::SharedProtos::Telemetry {
struct CorvaneClientDeviceInfoProto;
}

namespace Tavro {

class BuildNumber;

/// Describes the device and the build for the login request.
class IClientDeviceManager : public virtual Object {
public:
    virtual Corvane::SharedProtos::Telemetry::CorvaneClientDeviceInfoProto GetClientDeviceInfo() const = 0;
};

/// Answers from the host's system information.
class ClientDeviceManager final : public IClientDeviceManager {
public:
    static void Describe(TypeBuilder<ClientDeviceManager>& type);

    Corvane::SharedProtos::Telemetry::CorvaneClientDeviceInfoProto GetClientDeviceInfo() const override;

private:
    Ref<BuildNumber> m_buildNumber;
};

} // namespace Tavro

#pragma once

#include "core/api/rpc/ITimeService.h"
#include "di/Lifecycle.h"
#include "engine/base/DateTime.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IRPCManager;

/// Each frame, sets ServerTime to the server's last answer plus the time that has passed on the device since.
class VXTimeService final : public ITimeService, public ITickable {
public:
    static void Describe(TypeBuilder<VXTimeService>& type);

    std::shared_ptr<Quarnix::IActionRequest> MakeRequest() override;
    void Tick() override;

    void UpdateServerTime(int64_t serverTimeMS);
    /// The device's time until the first answer.
    DateTime CurrentTime() const;

private:
    Ref<IRPCManager> m_rpcManager;
    std::optional<DateTime> m_serverTime;
    DateTime m_lastUpdateTimestamp; ///< The device's time when the answer arrived.
};

} // namespace Tavro

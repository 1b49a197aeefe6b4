#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <optional>

namespace Tavro {

class SignalBus;
struct AuthDidSucceedSignal;

/// Asks the phone for its push registration after every sign-in and announces it once the phone has one, for the
/// services that pass it on to their back ends.
class PushTokenManager final : public Component, public ISignalListener<AuthDidSucceedSignal> {
public:
    static constexpr float RETRY_SECONDS = 2;

    static void Describe(TypeBuilder<PushTokenManager>& type);

    void OnSignalFired(const AuthDidSucceedSignal&) override;
    const std::optional<std::string>& PushToken() const { return m_pushToken; }

private:
    /// Runs until the phone has a token; every sign-in starts another.
    Routine GetPushToken();

    Ref<SignalBus> m_signalBus;
    std::optional<std::string> m_pushToken;
};

} // namespace Tavro

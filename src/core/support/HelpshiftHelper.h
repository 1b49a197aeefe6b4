#pragma once

#include "core/support/HelpshiftService.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class IPlayerManager;
struct LoginDidSucceedSignal;
struct PushTokenReceivedSignal;
struct ShowHelpshiftSignal;

/// Signs the player in to player support once the login and the push token are both there, and opens it on request.
class HelpshiftHelper final : public Component,
                              public ISignalListener<LoginDidSucceedSignal>,
                              public ISignalListener<PushTokenReceivedSignal>,
                              public ISignalListener<ShowHelpshiftSignal> {
public:
    static void Describe(TypeBuilder<HelpshiftHelper>& type);

    void OnSignalFired(const LoginDidSucceedSignal& signal) override;
    void OnSignalFired(const PushTokenReceivedSignal& signal) override;
    void OnSignalFired(const ShowHelpshiftSignal& signal) override;

private:
    void OnApplicationQuit() override;

    void TryInitialize();

    Ref<HelpshiftConfig> m_devTestConfig;
    Ref<HelpshiftConfig> m_devConfig;
    Ref<HelpshiftConfig> m_relConfig; ///< The one in use.
    Ref<IPlayerManager> m_player;
    std::optional<HelpshiftService> m_helpshiftService; ///< There while it is initialised.
    std::string m_userEmail;
    std::string m_helpshiftUserID;
    std::string m_pushToken;
};

} // namespace Tavro

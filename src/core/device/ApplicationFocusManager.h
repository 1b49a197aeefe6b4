#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

class SignalBus;

/// Turns the application's gain and loss of focus into a signal.
class ApplicationFocusManager final : public Component {
public:
    static void Describe(TypeBuilder<ApplicationFocusManager>& type);

private:
    void OnApplicationFocus(bool hasFocus) override;

    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro

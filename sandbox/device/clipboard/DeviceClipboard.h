#pragma once

#include "engine/ports/Clipboard.h"

namespace Sandbox {

/// The phone's clipboard; a run may put a text on it as a player who copied one: `device.Get<DeviceClipboard>()`.
class DeviceClipboard final : public Engine::IClipboard {
public:
    std::string Text() const override { return m_text; }
    void SetText(std::string text) override { m_text = std::move(text); }

private:
    std::string m_text;
};

} // namespace Sandbox

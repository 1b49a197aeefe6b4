#pragma once

#include "engine/debug/ImmediateGui.h"

namespace Tarrow {

/// Saves a colour of the immediate-mode GUI, and puts it back once: at Dispose, or when the scope ends.
template <Color& (*GuardedColor)()>
class [[nodiscard]] BasicGUIColorScope {
public:
    explicit BasicGUIColorScope(Color color, bool shouldSetColor = true)
        : m_prevColor(GuardedColor())
    {
        if (shouldSetColor)
            GuardedColor() = color;
    }

    BasicGUIColorScope(const BasicGUIColorScope&) = delete;
    ~BasicGUIColorScope() { Dispose(); }

    void Dispose()
    {
        if (!std::exchange(m_disposed, true))
            GuardedColor() = m_prevColor;
    }

private:
    Color m_prevColor;
    bool m_disposed = false;
};

using GUIColorScope = BasicGUIColorScope<ImmediateGui::Tint>;
using GUIBackgroundColorScope = BasicGUIColorScope<ImmediateGui::BackgroundTint>;
using GUIContentColorScope = BasicGUIColorScope<ImmediateGui::ContentTint>;

} // namespace Tarrow

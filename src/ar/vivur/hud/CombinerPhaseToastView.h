#pragma once

#include "ui/kit/UIView.h"

#include <limits>
#include <string>

namespace Nerin {
class UITextView;
}

namespace Tavro {

/// A header and a message over the fight for a few seconds.
class CombinerPhaseToastView final : public Nerin::UIView {
public:
    static constexpr float DefaultDuration = 3.0f;

    static void Describe(TypeBuilder<CombinerPhaseToastView>& type);

    void Show(const std::string& header, const std::string& message, float duration = DefaultDuration);
    /// Seconds left on screen; minus infinity once gone.
    float TimeLeft() const { return m_duration; }

protected:
    void OnUpdate() override;

private:
    Ref<Nerin::UITextView> m_headerText;
    Ref<Nerin::UITextView> m_messageText;
    float m_duration = -std::numeric_limits<float>::infinity();
    bool m_fadesNextFrame = false;
};

} // namespace Tavro

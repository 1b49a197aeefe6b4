#pragma once

#include "engine/math/Curve.h"
#include "foundation/tarrow/Timer.h"
#include "ui/kit/UIView.h"

namespace Tavro {

/// The red flash over the whole screen when the local player is hurt.
class CombinerDealtDamageFeedbackView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<CombinerDealtDamageFeedbackView>& type);

    void Configure();
    /// Starts the flash again from its beginning.
    void Flash();
    bool IsFlashing() const { return m_isFlashing; }

protected:
    void OnUpdate() override;

private:
    Tarrow::Timer m_timer{Tarrow::TimeScale::Scaled};
    Curve m_flashCurve = Curve::Linear(0, 1, 1, 0);
    float m_duration = 0.5f;
    bool m_isFlashing = false;
};

} // namespace Tavro

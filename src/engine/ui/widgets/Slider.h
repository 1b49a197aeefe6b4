#pragma once

#include "engine/ui/widgets/Track.h"

namespace Engine {

/// Picks a number from a range, and stretches a fill up to it.
class Slider : public Track {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return m_value; }
    /// Keeps it within the range, and raises ValueChanged if it changes.
    void SetValue(float value);
    void SetValueSilently(float value);
    float NormalizedValue() const { return Math::InverseLerp(m_min, m_max, m_value); }

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    void SetFill(Ref<RectTransform> fill);

private:
    void OnPointed(float fraction, bool) override { SetValue(Math::Lerp(m_min, m_max, fraction)); }
    void ShowValue() override;

    Ref<RectTransform> m_fill;
    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_isWhole = false;
};

} // namespace Engine

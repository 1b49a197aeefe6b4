#pragma once

#include "engine/ui/widgets/Track.h"

namespace Engine {

/// Shows and sets which part of a long content is in view.
class Scrollbar : public Track {
public:
    static void Describe(TypeBuilder<Scrollbar>& type);

    /// From 0 to 1.
    float Value() const { return m_value; }
    /// Raises ValueChanged if it changes.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The handle's share of the track.
    float Size() const { return m_size; }
    void SetSize(float size);

private:
    void OnPointed(float fraction, bool isPress) override;
    void ShowValue() override;

    float HandleStart() const { return m_value * (1 - m_size); }

    float m_value = 0;
    float m_size = 0.2f;
    float m_grip = 0; ///< From the handle's start to where it is held.
};

} // namespace Engine

#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Gives its object the size that its content prefers: the height, unless told otherwise.
class SizeFitter final : public Component {
public:
    static void Describe(TypeBuilder<SizeFitter>& type);

    bool Fits(Axis axis) const { return axis == Axis::Horizontal ? m_fitsWidth : m_fitsHeight; }
    void SetFits(Axis axis, bool fits);

private:
    friend class Layouts;

    void OnEnable() override;
    void OnDisable() override;

    void Fit(Axis axis) const;

    bool m_fitsWidth = false;
    bool m_fitsHeight = true;
};

} // namespace Engine

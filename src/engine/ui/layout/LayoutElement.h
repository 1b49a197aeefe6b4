#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Overrides what its object asks of a layout. A negative value leaves that part as it is measured.
class LayoutElement final : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    float MinSize(Axis axis) const { return Along(m_min, axis); }
    float PreferredSize(Axis axis) const { return Along(m_preferred, axis); }
    float FlexibleSize(Axis axis) const { return Along(m_flexible, axis); }
    void SetMinSize(Axis axis, float size) { Change(Along(m_min, axis), size); }
    void SetPreferredSize(Axis axis, float size) { Change(Along(m_preferred, axis), size); }
    void SetFlexibleSize(Axis axis, float share) { Change(Along(m_flexible, axis), share); }

    /// An ignored object keeps its own anchors and takes no room in its parent's group.
    bool IsIgnored() const { return m_isIgnored; }
    void SetIgnored(bool isIgnored);

    SizeRequest Override(SizeRequest measured, Axis axis) const;

private:
    void OnEnable() override;
    void OnDisable() override { Apply(); }

    void Change(float& setting, float value);
    void Apply();

    Vector2 m_min{-1, -1};
    Vector2 m_preferred{-1, -1};
    Vector2 m_flexible{-1, -1};
    bool m_isIgnored = false;
};

} // namespace Engine

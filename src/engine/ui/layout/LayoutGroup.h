#pragma once

#include "engine/ui/layout/Layouts.h"

namespace Engine {

/// The base of components that place their object's active children. A derived group that overrides a hook
/// calls the base's too.
class LayoutGroup : public Component, public IMeasurable {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    Insets Padding() const { return m_padding; }
    void SetPadding(Insets padding) { Change(m_padding, padding); }
    Alignment ChildAlignment() const { return m_alignment; }
    void SetChildAlignment(Alignment alignment) { Change(m_alignment, alignment); }

    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
    void MarkDirty();

    /// Asks for no room, unless overridden.
    SizeRequest Measure(Axis) override { return {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override { MarkDirty(); }

    /// Places the children along one axis; the horizontal one comes first.
    virtual void Arrange(Axis axis) = 0;

    /// The active children that do not ask to be ignored, as of this rebuild.
    std::span<const Ref<RectTransform>> Children() const { return m_children; }
    /// Where content of that size begins, from the left or the top, given the padding and the alignment.
    float StartOffset(Axis axis, float contentSize) const;
    /// Anchors the child to the top left corner, with its left or top edge at that distance.
    static void PlaceChild(RectTransform& child, Axis axis, float offset, float size);

    template <class T>
    void Change(T& setting, const T& value)
    {
        if (std::exchange(setting, value) != value)
            MarkDirty();
    }

private:
    friend class Layouts;

    void CollectChildren();

    Insets m_padding;
    Alignment m_alignment = Alignment::TopLeft;
    std::vector<Ref<RectTransform>> m_children;
};

} // namespace Engine

#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Widget.h"

namespace Engine {

/// The base of widgets with a handle that is dragged along a line: the rectangle of the handle's parent, or the
/// widget's own. Values grow rightwards and upwards, unless reversed.
class Track : public Widget, public IDragHandler {
public:
    static void Describe(TypeBuilder<Track>& type);

    void SetDirection(Axis axis, bool isReversed = false);
    void SetHandle(Ref<RectTransform> handle);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    AuthoredEvent<float> ValueChanged;

protected:
    void OnEnable() override { ShowValue(); }

    /// The pointer went down, or moved, to that fraction of the track.
    virtual void OnPointed(float fraction, bool isPress) = 0;
    virtual void ShowValue() = 0;

    const Ref<RectTransform>& Handle() const { return m_handle; }
    /// Anchors a part between two fractions of the track.
    void Span(const Ref<RectTransform>& part, float from, float to) const;

private:
    void Point(const PointerEvent& event, bool isPress);

    Ref<RectTransform> m_handle;
    Axis m_axis = Axis::Horizontal;
    bool m_isReversed = false;
};

} // namespace Engine

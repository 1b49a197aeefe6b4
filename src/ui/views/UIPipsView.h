#pragma once

#include "engine/ui/draw/RoundedImage.h"
#include "ui/kit/UIView.h"

namespace Tavro {

/// A dot, which a border width turns into a ring.
class UIPipView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIPipView>& type);

    const Ref<RoundedImage>& GetImage() const { return m_image; }

private:
    Ref<RoundedImage> m_image;
};

/// A row of pips.
class UIPipsView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIPipsView>& type);

    /// The first `filled` are rings, the rest dots.
    void GeneratePips(int filled, int max);

private:
    Ref<UIPipView> m_pipPrefab;
    float m_emptyBorderWidth = 7;
};

} // namespace Tavro

/*
 * Passes a fill amount straight to and from its image, which holds the only copy of the progress.
 */
#pragma once

#include "engine/ui/draw/Image.h"
#include "ui/kit/UIView.h"

namespace Tavro {

/// A bare fill image.
class UIProgressBarView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIProgressBarView>& type);

    float Progress() const { return m_barImage->FillAmount(); }
    void SetProgress(float amount) { m_barImage->SetFillAmount(amount); }

private:
    Ref<Image> m_barImage;
};

} // namespace Tavro

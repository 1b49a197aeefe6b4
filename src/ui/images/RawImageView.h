#pragma once

#include "engine/ui/draw/RawImage.h"
#include "ui/kit/UIView.h"

namespace Tavro {

/// A view of the RawImage on its object.
class RawImageView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RawImageView>& type);

    RawImage& Raw() const { return *GetComponent<RawImage>(); }
    /// The aspect ratio is kept by the object's AspectFitter, if it has one.
    void SetTexture(Ref<Texture> texture, bool maintainAspectRatio = true);
};

} // namespace Tavro

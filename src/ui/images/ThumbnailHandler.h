#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {
class Texture;
}

namespace Tavro {

class RawImageView;
class UIButton;

/// Shows a picture cut to a height, and whole after a tap.
class ThumbnailHandler : public Component {
public:
    static void Describe(TypeBuilder<ThumbnailHandler>& type);

    /// Makes the mask as high as the image, up to the limit.
    static void ResizeThumbnailMask(const Ref<RawImageView>& image, const Ref<RectTransform>& mask, float maxHeight);

    void SetTexture(Ref<Texture> texture);
    void ForceShow() { SetExpanded(true); }

    Event<> OnThumbnailDidTap;
    Event<> OnDidExitFullscreenView;

private:
    void OnStart() override;

    void ThumbnailDidTap();
    void ContinueDidTap();
    void SetExpanded(bool isExpanded);

    Ref<RawImageView> m_thumbnailImage;
    Ref<RawImageView> m_expandedImage;
    Ref<UIButton> m_continueButton;
    Ref<UIButton> m_thumbnailButton;
    Ref<SceneObject> m_expandedImageBackground;
    Ref<Texture> m_cachedImage;
    Ref<RectTransform> m_maskRect;
    float m_maxThumbnailHeight = 600;
};

} // namespace Tavro

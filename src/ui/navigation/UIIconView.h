/*
 * Offers two calls for an icon's look that differ only in whether the blur container is on; the
 * owner passes the colours each time.
 */
#pragma once

#include "engine/math/Color.h"
#include "ui/kit/UIButton.h"

namespace Engine {
class Image;
}

namespace Tavro {

/// One icon of the navigation bar.
class UIIconView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIIconView>& type);

    void SetActive(Color background, Color icon) { SetLook(background, icon, true); }
    void SetDeactive(Color background, Color icon) { SetLook(background, icon, false); }

    /// With the authored index.
    Event<int> OnDidTapIcon;

private:
    void OnAwake() override;
    void SetLook(Color background, Color icon, bool glows);

    Ref<Nerin::UIButton> m_button;
    // The bar uses this as a position counted from 0.
    int m_index = 0;
    Ref<SceneObject> m_blurContainer;
    Ref<Image> m_iconBG;
    Ref<Image> m_icon;
};

} // namespace Tavro

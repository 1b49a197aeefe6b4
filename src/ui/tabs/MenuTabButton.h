#pragma once

#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

class UIPipView;

/// A tab, with an icon and a dot that asks for attention.
class MenuTabButton final : public UIButton {
public:
    static void Describe(TypeBuilder<MenuTabButton>& type);

    const Ref<Sprite>& GetSprite() const { return IconImage->GetSprite(); }
    void SetSprite(Ref<Sprite> sprite) { IconImage->SetSprite(std::move(sprite)); }
    bool PipViewEnabled() const;
    void SetPipViewEnabled(bool isEnabled);

    Ref<Image> IconImage;
    Ref<Tavro::UIPipView> UIPipView;
};

} // namespace Tavro

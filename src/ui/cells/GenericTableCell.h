#pragma once

#include "engine/ui/draw/Image.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

class UIRedDotView;

/// A button in a list, with an icon, a red dot and a selected look.
class GenericTableCell : public UIButton {
public:
    static void Describe(TypeBuilder<GenericTableCell>& type);

    const Ref<Sprite>& Icon() const { return m_iconImage->GetSprite(); }
    void SetIcon(Ref<Sprite> icon) { m_iconImage->SetSprite(std::move(icon)); }
    const Ref<UIRedDotView>& RedDotView() const { return m_redDotView; }
    void SetSelected(bool isSelected);

protected:
    void OnAwake() override;

    bool m_isSelected = false;

private:
    std::vector<Ref<SceneObject>> m_toggleableObjectsForSelection;
    Ref<Image> m_iconImage;
    Ref<UIRedDotView> m_redDotView;
};

} // namespace Tavro

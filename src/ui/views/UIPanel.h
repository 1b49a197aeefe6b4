#pragma once

#include "engine/ui/draw/Image.h"
#include "ui/kit/UIView.h"

namespace Tavro {

/// A panel whose sprite shows whether it can be used.
class UIPanel : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIPanel>& type);

    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable);

protected:
    void OnAwake() override;

private:
    void Configure();

    Ref<Image> m_image;
    Ref<Sprite> m_interactableSprite;
    Ref<Sprite> m_nonInteractableSprite;
    bool m_isInteractable = false;
};

} // namespace Tavro

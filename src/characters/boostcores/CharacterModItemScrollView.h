#pragma once

#include "characters/api/mods/CharacterModItemDetails.h"
#include "ui/lists/UIScrollViewBase.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class BoostCoreUIView;
class UIViewFactory;

/// One boost core of a list: its icon, name and description, lit while chosen.
class CharacterModItemScrollerCellView final : public ScrollerCellViewBase<CharacterModItemDetails> {
public:
    static void Describe(TypeBuilder<CharacterModItemScrollerCellView>& type);
    void Configure(const CharacterModItemDetails& details) override;

protected:
    void OnSetSelectable(bool isSelectable) override;
    void OnSetSelected(bool isSelected) override;

private:
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Image> m_selectedImage;
    Ref<Transform> m_boostCoreRectTransform;
    Ref<UIViewFactory> m_viewFactory;
    Ref<BoostCoreUIView> m_boostCoreUIView; ///< Made by the first Configure.
};

/// A list of boost cores, one cell template for all.
class CharacterModItemScrollView final : public UIScrollViewBase<CharacterModItemDetails> {
public:
    static void Describe(TypeBuilder<CharacterModItemScrollView>& type);

private:
    Ref<Cell> GetPrefabForData(const CharacterModItemDetails& details) override;

    Ref<CharacterModItemScrollerCellView> m_cellViewPrefab;
};

} // namespace Tavro
